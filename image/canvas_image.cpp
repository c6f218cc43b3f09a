#include "image/canvas_image.h"

#include <cstring>

namespace calsheet {

static_assert(sizeof(Rgb) == 3, "canvas rows are copied as packed RGB bytes");

QImage CanvasImage(const SheetCanvas& canvas) {
  QImage image(SheetCanvas::Width, SheetCanvas::Height, QImage::Format_RGB888);
  const SheetCanvas::Pixels& pixels = canvas.AllPixels();
  for (int y = 0; y < SheetCanvas::Height; ++y) {
    std::memcpy(image.scanLine(y), &pixels[static_cast<std::size_t>(y) * SheetCanvas::Width],
                SheetCanvas::Width * sizeof(Rgb));
  }
  return image;
}

}  // namespace calsheet
