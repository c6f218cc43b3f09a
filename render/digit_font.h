#pragma once

#include <array>
#include <cstdint>

#include "render/glyph.h"
#include "render/rgb.h"
#include "render/sheet_canvas.h"

namespace calsheet {

// The glyphs of the digits 0..9.
using DigitFont = std::array<GlyphRows, 10>;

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

}  // namespace calsheet
