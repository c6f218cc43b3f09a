#pragma once

#include <optional>

#include "calendar/holiday_memory.h"
#include "render/rgb.h"
#include "render/sheet_canvas.h"

namespace calsheet {

// All that drawing remembers from one sheet to the next. The window keeps one for its life, so
// that the equinox days it stores hold from drawing to drawing; a run of the tool keeps one for
// the run, whose sheets are therefore drawn in order, one at a time. A fresh one draws as the
// program does when it starts.
struct DrawingMemory {
  HolidayMemory holidays;

  // The canvas as ResetCanvas leaves it without a picture, with the grid of the options laid over
  // it: kept for the next drawing with the same background colour and grid options, which the
  // sheets of a run seldom change.
  struct EmptySheet {
    Rgb background;
    bool gridLines;
    bool outlineGrid;
    SheetCanvas canvas;
  };
  std::optional<EmptySheet> emptySheet;
};

}  // namespace calsheet
