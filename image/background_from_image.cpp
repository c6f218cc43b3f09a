#include "image/background_from_image.h"

#include <algorithm>
#include <cstdint>

#include "render/sheet_canvas.h"

namespace calsheet {
namespace {

std::uint8_t Over(int source, int alpha, int background) {
  return static_cast<std::uint8_t>((source * alpha + background * (255 - alpha) + 127) / 255);
}

}  // namespace

RgbImage BackgroundFromImage(const QImage& image, Rgb backgroundColour) {
  if (image.isNull()) return {};
  const int width = std::min(image.width(), SheetCanvas::Width);
  const int height = std::min(image.height(), SheetCanvas::Height);
  const QImage corner = image.copy(0, 0, width, height);

  RgbImage picture{width, height, {}};
  picture.pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  if (!corner.hasAlphaChannel()) {
    const QImage rgb = corner.convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
      const uchar* line = rgb.constScanLine(y);
      for (int x = 0; x < width; ++x) {
        picture.pixels.push_back({line[3 * x], line[3 * x + 1], line[3 * x + 2]});
      }
    }
    return picture;
  }
  // Not premultiplied, so that each channel is the colour itself and the blend is done once.
  const QImage argb = corner.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < height; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < width; ++x) {
      const QRgb pixel = line[x];
      const int alpha = qAlpha(pixel);
      picture.pixels.push_back({Over(qRed(pixel), alpha, backgroundColour.r),
                                Over(qGreen(pixel), alpha, backgroundColour.g),
                                Over(qBlue(pixel), alpha, backgroundColour.b)});
    }
  }
  return picture;
}

}  // namespace calsheet
