#include "image/background_from_image.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "render/sheet_canvas.h"

namespace calsheet {
namespace {

std::uint8_t Over(int source, int alpha, int background) {
  return static_cast<std::uint8_t>((source * alpha + background * (255 - alpha) + 127) / 255);
}

}  // namespace

RgbImage RgbPictureOf(const QImage& image, Rgb under) {
  if (image.isNull()) return {};
  const int width = image.width();
  const int height = image.height();
  RgbImage picture{width, height, {}};
  picture.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  Rgb* to = picture.pixels.data();
  if (!image.hasAlphaChannel()) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < height; ++y, to += width) {
      std::memcpy(static_cast<void*>(to), rgb.constScanLine(y),
                  static_cast<std::size_t>(width) * sizeof(Rgb));
    }
    return picture;
  }
  // Not premultiplied, so that each channel is the colour itself and the blend is done once.
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < height; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < width; ++x, ++to) {
      const QRgb pixel = line[x];
      const int alpha = qAlpha(pixel);
      *to = {Over(qRed(pixel), alpha, under.r), Over(qGreen(pixel), alpha, under.g),
             Over(qBlue(pixel), alpha, under.b)};
    }
  }
  return picture;
}

RgbImage BackgroundFromImage(const QImage& image, Rgb backgroundColour) {
  if (image.isNull()) return {};
  const int width = std::min(image.width(), SheetCanvas::Width);
  const int height = std::min(image.height(), SheetCanvas::Height);
  return RgbPictureOf(image.copy(0, 0, width, height), backgroundColour);
}

}  // namespace calsheet
