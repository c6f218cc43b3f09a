#include "image/background_from_image.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/image/test_pictures.h"

namespace calsheet {
namespace {

using test_pictures::Numbered;
using test_pictures::Under;

TEST(BackgroundFromImage, KeepsOnlyTheCornerTheCanvasShows) {
  struct Case {
    int width, height, keptWidth, keptHeight;
  };
  for (const Case c :
       {Case{300, 200, 101, 96}, Case{50, 40, 50, 40}, Case{101, 300, 101, 96}, Case{1, 1, 1, 1}}) {
    const RgbImage picture =
        BackgroundFromImage(Numbered(c.width, c.height, QImage::Format_RGB32), Under);
    ASSERT_EQ(picture.width, c.keptWidth);
    ASSERT_EQ(picture.height, c.keptHeight);
    ASSERT_EQ(picture.pixels.size(), static_cast<std::size_t>(c.keptWidth * c.keptHeight));
    for (int y = 0; y < c.keptHeight; ++y) {
      for (int x = 0; x < c.keptWidth; ++x) {
        ASSERT_EQ(picture.At(x, y), (Rgb{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                         static_cast<std::uint8_t>(x + y)}))
            << x << "," << y;
      }
    }
  }
  EXPECT_EQ(BackgroundFromImage(QImage(), Under).pixels.size(), 0u);
}

TEST(BackgroundFromImage, EveryFormatBecomesTheSameRgb) {
  // Colours that every format below holds exactly.
  const QRgb colours[] = {qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(255, 0, 0), qRgb(0, 0, 255)};
  QImage source(8, 2, QImage::Format_RGB32);
  for (int x = 0; x < 8; ++x) {
    source.setPixel(x, 0, colours[x % 4]);
    source.setPixel(x, 1, colours[(x + 1) % 4]);
  }
  const RgbImage expected = BackgroundFromImage(source, Under);
  const QImage::Format formats[] = {
      QImage::Format_RGB888,
      QImage::Format_BGR888,
      QImage::Format_ARGB32,
      QImage::Format_ARGB32_Premultiplied,
      QImage::Format_RGB16,
      QImage::Format_RGB555,
      QImage::Format_Indexed8,
      QImage::Format_RGBA64,
      QImage::Format_RGBX64,
      QImage::Format_RGBA8888,
      QImage::Format_A2BGR30_Premultiplied,
      QImage::Format_RGBA16FPx4,
  };
  for (const QImage::Format format : formats) {
    const RgbImage converted =
        BackgroundFromImage(source.convertToFormat(format, Qt::ThresholdDither), Under);
    EXPECT_EQ(converted.pixels, expected.pixels) << "QImage format " << format;
  }
}

TEST(BackgroundFromImage, OneBitAndGreyscale) {
  QImage mono(3, 1, QImage::Format_Mono);
  mono.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
  mono.setPixel(0, 0, 0);
  mono.setPixel(1, 0, 1);
  mono.setPixel(2, 0, 0);
  EXPECT_EQ(BackgroundFromImage(mono, Under).pixels, (std::vector<Rgb>{Red, Blue, Red}));

  QImage grey(2, 1, QImage::Format_Grayscale16);
  grey.setPixel(0, 0, qRgb(0, 0, 0));
  grey.setPixel(1, 0, qRgb(255, 255, 255));
  EXPECT_EQ(BackgroundFromImage(grey, Under).pixels, (std::vector<Rgb>{Black, White}));
}

TEST(BackgroundFromImage, TransparencyShowsTheColourUnderneath) {
  QImage image(4, 1, QImage::Format_ARGB32);
  image.setPixel(0, 0, qRgba(200, 100, 50, 255));
  image.setPixel(1, 0, qRgba(200, 100, 50, 0));
  image.setPixel(2, 0, qRgba(255, 255, 255, 128));
  image.setPixel(3, 0, qRgba(0, 0, 0, 51));
  const std::vector<Rgb> expected{
      {200, 100, 50},
      Under,
      {133, 138, 143},  // (255 * 128 + c * 127) / 255, rounded
      {8, 16, 24},      // c * 204 / 255, rounded
  };
  EXPECT_EQ(BackgroundFromImage(image, Under).pixels, expected);

  // A palette entry with transparency, as in a GIF-like PNG.
  QImage palette(2, 1, QImage::Format_Indexed8);
  palette.setColorTable({qRgba(0, 0, 0, 0), qRgba(255, 0, 0, 255)});
  palette.setPixel(0, 0, 0);
  palette.setPixel(1, 0, 1);
  EXPECT_EQ(BackgroundFromImage(palette, Under).pixels, (std::vector<Rgb>{Under, Red}));
}

}  // namespace
}  // namespace calsheet
