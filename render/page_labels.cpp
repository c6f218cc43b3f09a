#include "render/page_labels.h"

#include <array>
#include <vector>

#include "render/digit_font.h"
#include "render/glyph.h"

namespace calsheet {
namespace {

constexpr GlyphRows Slash{"000001", "000010", "000010", "000100",
                          "001000", "001000", "010000", "000000"};

// A label glyph with its ink and what its halo covers, as offsets from its box's top-left, so
// that a page's labels take a few writes each.
struct LabelGlyphPixels {
  std::vector<std::array<std::int32_t, 2>> ink;
  std::vector<std::array<std::int32_t, 2>> halo;
};

LabelGlyphPixels WithPixels(const GlyphRows& rows) {
  LabelGlyphPixels glyph;
  const auto inkAt = [&rows](std::int32_t column, std::int32_t row) {
    return IsGlyphInk(rows, column, row);
  };
  for (std::int32_t row = -1; row <= GlyphHeight; ++row) {
    for (std::int32_t column = -1; column <= GlyphWidth; ++column) {
      if (inkAt(column, row)) glyph.ink.push_back({column, row});
      if (InHalo(inkAt, column, row)) glyph.halo.push_back({column, row});
    }
  }
  return glyph;
}

// The digits 0..9, then the slash.
using LabelFont = std::array<LabelGlyphPixels, 11>;

LabelFont BuildLabelFont() {
  LabelFont font;
  const DigitFont& digits = GetDigitFont();
  for (std::size_t digit = 0; digit < digits.size(); ++digit)
    font[digit] = WithPixels(digits[digit]);
  font[10] = WithPixels(Slash);
  return font;
}

const LabelGlyphPixels* LabelGlyphOf(char16_t character) {
  static const LabelFont font = BuildLabelFont();
  if (character >= u'0' && character <= u'9')
    return &font[static_cast<std::size_t>(character - u'0')];
  if (character == u'/') return &font[10];
  return nullptr;
}

// The ink of every glyph of the label at (x, y), or with `halo` every pixel its halo covers.
void DrawGlyphs(SheetPage& page, std::int32_t x, std::int32_t y, std::u16string_view label,
                bool halo, Rgb colour) {
  for (const char16_t character : label) {
    if (const LabelGlyphPixels* glyph = LabelGlyphOf(character)) {
      for (const auto& [dx, dy] : halo ? glyph->halo : glyph->ink) {
        page.SetPixel(x + dx, y + dy, colour);
      }
    }
    x += GlyphWidth;
  }
}

}  // namespace

void DrawPageLabel(SheetPage& page, std::int32_t cell, std::u16string_view label, bool halo) {
  const std::int32_t x = page.Layout().Left(cell) + LabelLeft;
  const std::int32_t y = page.Layout().Top(cell) + LabelTop;
  if (halo) DrawGlyphs(page, x, y, label, true, White);
  DrawGlyphs(page, x, y, label, false, Black);
}

}  // namespace calsheet
