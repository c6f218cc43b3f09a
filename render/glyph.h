#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// A digit's glyph as the font draws it and the day stamps are made from it: its box, which pixels
// are ink, and which pixels a halo around ink covers.
namespace calsheet {

inline constexpr std::int32_t GlyphWidth = 6;
inline constexpr std::int32_t GlyphHeight = 8;

// The font keeps every glyph's ink inside these columns and rows of its box, so that the empty
// column and row part neighbouring digits.
inline constexpr std::int32_t GlyphInkLeft = 1, GlyphInkRight = 5;
inline constexpr std::int32_t GlyphInkTop = 0, GlyphInkBottom = 6;

// One text of GlyphWidth "0"/"1" characters a row, top to bottom; "1" is ink.
using GlyphRows = std::array<std::string_view, GlyphHeight>;

// Whether the pixel at (column, row) of the box is ink; none is outside the box.
constexpr bool IsGlyphInk(const GlyphRows& rows, std::int32_t column, std::int32_t row) {
  if (column < 0 || column >= GlyphWidth || row < 0 || row >= GlyphHeight) return false;
  const std::string_view text = rows[static_cast<std::size_t>(row)];
  return static_cast<std::size_t>(column) < text.size() &&
         text[static_cast<std::size_t>(column)] == '1';
}

// Whether a halo covers the pixel at (column, row): it is ink or touches ink, also diagonally, as
// if the ink were drawn at the nine offsets (-1..1, -1..1). `inkAt(column, row)` tells the ink.
template <typename InkAt>
constexpr bool InHalo(const InkAt& inkAt, std::int32_t column, std::int32_t row) {
  for (std::int32_t dy = -1; dy <= 1; ++dy) {
    for (std::int32_t dx = -1; dx <= 1; ++dx) {
      if (inkAt(column + dx, row + dy)) return true;
    }
  }
  return false;
}

}  // namespace calsheet
