#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "render/rgb.h"
#include "render/sheet_canvas.h"

namespace calsheet {

// 10 digits x 8 rows of six "0"/"1" characters; "1" is ink.
using DigitFont = std::array<std::array<std::string_view, 8>, 10>;

// Builds the font's tables now rather than at the first glyph; drawing builds them too.
void InitDigitFont();
const DigitFont& GetDigitFont();

void DrawGlyph(SheetCanvas& canvas, std::int32_t digit, std::int32_t x, std::int32_t y, Rgb colour);
void DrawDigits(SheetCanvas& canvas, std::int32_t number, std::int32_t x, std::int32_t y,
                Rgb colour);
// Right-aligned in a field of `fieldWidth` digit places starting at (x, y).
void DrawDayNumber(SheetCanvas& canvas, std::int32_t number, std::int32_t x, std::int32_t y,
                   std::int32_t fieldWidth, Rgb colour);
// The same number at the nine offsets (dx, dy) with dx, dy in -1..1, in one pass: every pixel that
// is ink or touches ink, also diagonally.
void DrawDayNumberHalo(SheetCanvas& canvas, std::int32_t number, std::int32_t x, std::int32_t y,
                       std::int32_t fieldWidth, Rgb colour);
// DrawDayNumberHalo in `outline`, then DrawDayNumber in `colour`: the picture of a day with its
// halo, drawn with one write per pixel for the two-place fields of the month sheet.
void DrawOutlinedDayNumber(SheetCanvas& canvas, std::int32_t number, std::int32_t x, std::int32_t y,
                           std::int32_t fieldWidth, Rgb colour, Rgb outline);

}  // namespace calsheet
