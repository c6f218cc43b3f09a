#include "render/page_labels.h"

#include <array>

#include "render/digit_font.h"

namespace calsheet {
namespace {

constexpr GlyphRows Slash{"000001", "000010", "000010", "000100",
                          "001000", "001000", "010000", "000000"};

// The digits 0..9, then the slash.
using LabelFont = std::array<GlyphRows, 11>;

LabelFont BuildLabelFont() {
  LabelFont font;
  const DigitFont& digits = GetDigitFont();
  for (std::size_t digit = 0; digit < digits.size(); ++digit) font[digit] = digits[digit];
  font[10] = Slash;
  return font;
}

// Draws the ink of every glyph of the label at (x, y), or with `halo` every pixel its halo covers.
void DrawGlyphs(SheetPage& page, std::int32_t x, std::int32_t y, std::u16string_view label,
                bool halo, Rgb colour) {
  for (const char16_t character : label) {
    if (const GlyphRows* rows = LabelGlyph(character)) {
      const auto inkAt = [rows](std::int32_t column, std::int32_t row) {
        return IsGlyphInk(*rows, column, row);
      };
      for (std::int32_t row = -1; row <= GlyphHeight; ++row) {
        for (std::int32_t column = -1; column <= GlyphWidth; ++column) {
          if (halo ? InHalo(inkAt, column, row) : inkAt(column, row)) {
            page.SetPixel(x + column, y + row, colour);
          }
        }
      }
    }
    x += GlyphWidth;
  }
}

}  // namespace

const GlyphRows* LabelGlyph(char16_t character) {
  static const LabelFont font = BuildLabelFont();
  if (character >= u'0' && character <= u'9')
    return &font[static_cast<std::size_t>(character - u'0')];
  if (character == u'/') return &font[10];
  return nullptr;
}

void DrawPageLabel(SheetPage& page, std::int32_t cell, std::u16string_view label, bool halo) {
  const std::int32_t x = page.Layout().Left(cell) + LabelLeft;
  const std::int32_t y = page.Layout().Top(cell) + LabelTop;
  if (halo) DrawGlyphs(page, x, y, label, true, White);
  DrawGlyphs(page, x, y, label, false, Black);
}

}  // namespace calsheet
