#pragma once

#include <cstdint>

#include "render/rgb.h"
#include "render/sheet_canvas.h"

namespace calsheet {

// The month sheet's day numbers 0..31, each in a field of two digit places with its halo,
// prepared once from the font so that a day is laid with a few masked word writes a row.

inline constexpr std::int32_t DayStampPlaces = 2;

// Prepares the stamps now rather than at the first day laid.
void InitDayStamps();

// DrawDayNumber(canvas, number, x, y, 2, colour), preceded by DrawDayNumberHalo in `*outline`
// when there is one. Lays nothing and answers false when the number has no stamp or the field
// with its halo does not lie wholly on the canvas.
bool LayDayStamp(SheetCanvas& canvas, std::int32_t number, std::int32_t x, std::int32_t y,
                 Rgb colour, const Rgb* outline);

}  // namespace calsheet
