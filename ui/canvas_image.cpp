#include "ui/canvas_image.h"

namespace calsheet {

QImage CanvasImage(const SheetCanvas& canvas) {
  QImage image(SheetCanvas::Width, SheetCanvas::Height, QImage::Format_RGB888);
  for (std::int32_t y = 0; y < SheetCanvas::Height; ++y) {
    uchar* line = image.scanLine(y);
    for (std::int32_t x = 0; x < SheetCanvas::Width; ++x) {
      const Rgb pixel = canvas.PixelAt(x, y);
      line[3 * x] = pixel.r;
      line[3 * x + 1] = pixel.g;
      line[3 * x + 2] = pixel.b;
    }
  }
  return image;
}

}  // namespace calsheet
