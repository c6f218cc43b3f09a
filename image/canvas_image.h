#pragma once

#include <QImage>

#include "render/sheet_canvas.h"

namespace calsheet {

// The canvas as a 101 x 96 RGB picture, one image pixel per canvas pixel.
QImage CanvasImage(const SheetCanvas& canvas);

}  // namespace calsheet
