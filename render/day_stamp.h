#pragma once

#include <cstdint>
#include <span>

#include "render/rgb.h"
#include "render/sheet_canvas.h"

namespace calsheet {

// The month sheet's day numbers 0..31, each in a field of two digit places with its halo,
// prepared from the font at the first day laid, so that a day is laid with a few masked word
// writes a row.

inline constexpr std::int32_t DayStampPlaces = 2;
inline constexpr std::int32_t DayStampNumbers = 32;  // 0..31

// A day number and the top-left pixel of its field.
struct DayPlace {
  std::int32_t number;  // [0, 31]
  std::int32_t x, y;
  Rgb colour;
};

// Whether a field at (x, y) with its halo lies wholly on the canvas, as a stamp needs.
bool DayStampFits(std::int32_t x, std::int32_t y);

// DrawDayNumber(canvas, number, x, y, 2, colour) for each day, preceded by DrawDayNumberHalo in
// `*outline` when there is one. Precondition: each day's number is in 0..31 and its field fits.
void LayDayStamps(SheetCanvas& canvas, std::span<const DayPlace> days, const Rgb* outline);

}  // namespace calsheet
