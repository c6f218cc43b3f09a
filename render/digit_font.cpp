#include "render/digit_font.h"

#include <algorithm>
#include <cstdlib>

namespace calsheet {
namespace {

// Indexed [digit][row]; reading a column downwards shows the digit.
constexpr DigitFont FontTexts{{
    {"001110", "010001", "010001", "010001", "010001", "010001", "001110", "000000"},
    {"000100", "001100", "000100", "000100", "000100", "000100", "001110", "000000"},
    {"001110", "010001", "000001", "000110", "001000", "010000", "011111", "000000"},
    {"001110", "010001", "000001", "000110", "000001", "010001", "001110", "000000"},
    {"000010", "000110", "001010", "001010", "010010", "011111", "000010", "000000"},
    {"011111", "010000", "011110", "000001", "000001", "010001", "001110", "000000"},
    {"001110", "010001", "010000", "011110", "010001", "010001", "001110", "000000"},
    {"011111", "010001", "000001", "000010", "000010", "000100", "000100", "000000"},
    {"001110", "010001", "010001", "001110", "010001", "010001", "001110", "000000"},
    {"001110", "010001", "010001", "001111", "000001", "010001", "001110", "000000"},
}};

constexpr bool InkWithinItsArea(const DigitFont& font) {
  for (const GlyphRows& rows : font) {
    for (std::int32_t row = 0; row < GlyphHeight; ++row) {
      for (std::int32_t column = 0; column < GlyphWidth; ++column) {
        const bool inside = column >= GlyphInkLeft && column <= GlyphInkRight &&
                            row >= GlyphInkTop && row <= GlyphInkBottom;
        if (IsGlyphInk(rows, column, row) && !inside) return false;
      }
    }
  }
  return true;
}
static_assert(InkWithinItsArea(FontTexts));

// Pixels as offsets from a box's top-left, so that drawing needs no character tests. A halo
// reaches one pixel beyond the box on every side.
template <std::size_t Capacity>
struct PixelList {
  std::array<SheetCanvas::Offset, Capacity> offsets{};
  std::array<std::int16_t, Capacity> linear{};
  std::int32_t count = 0;
  std::int32_t left = 0, top = 0, right = -1, bottom = -1;

  void Add(std::int32_t dx, std::int32_t dy) {
    offsets[static_cast<std::size_t>(count)] = {static_cast<std::int8_t>(dx),
                                                static_cast<std::int8_t>(dy)};
    left = count == 0 ? dx : std::min(left, dx);
    right = count == 0 ? dx : std::max(right, dx);
    top = count == 0 ? dy : std::min(top, dy);
    bottom = count == 0 ? dy : std::max(bottom, dy);
    linear[static_cast<std::size_t>(count)] =
        static_cast<std::int16_t>(dy * SheetCanvas::Width + dx);
    ++count;
  }
  SheetCanvas::Stamp Stamp() const {
    return {std::span(offsets).first(static_cast<std::size_t>(count)),
            std::span(linear).first(static_cast<std::size_t>(count)),
            left,
            top,
            right,
            bottom};
  }
};

using GlyphPixels = PixelList<(GlyphWidth + 2) * (GlyphHeight + 2)>;

// Derived from the font's texts on first use, so that no glyph can be drawn before they exist.
struct FontTables {
  DigitFont font = FontTexts;
  std::array<GlyphPixels, 10> ink{};
  // What InHalo covers: every pixel of the nine passes gets the same colour, so one pass over
  // their union sets what the nine set.
  std::array<GlyphPixels, 10> halo{};
};

void DerivePixels(const GlyphRows& rows, GlyphPixels& ink, GlyphPixels& halo) {
  ink = {};
  halo = {};
  const auto inkAt = [&rows](std::int32_t column, std::int32_t row) {
    return IsGlyphInk(rows, column, row);
  };
  for (std::int32_t row = -1; row <= GlyphHeight; ++row) {
    for (std::int32_t column = -1; column <= GlyphWidth; ++column) {
      if (inkAt(column, row)) ink.Add(column, row);
      if (InHalo(inkAt, column, row)) halo.Add(column, row);
    }
  }
}

// The decimal digits of a number, most significant first; the sign is not written.
struct DecimalText {
  std::array<std::int8_t, 10> digits{};
  std::int32_t places = 0;
};

DecimalText DecimalTextOf(std::int32_t number) {
  // Magnitude in 64 bits so that the most negative value has one too.
  auto magnitude = static_cast<std::uint64_t>(std::llabs(std::int64_t{number}));
  std::int32_t places = 1;
  for (std::uint64_t rest = magnitude / 10; rest != 0; rest /= 10) ++places;
  DecimalText text;
  text.places = places;
  for (std::int32_t i = places - 1; i >= 0; --i) {
    text.digits[static_cast<std::size_t>(i)] = static_cast<std::int8_t>(magnitude % 10);
    magnitude /= 10;
  }
  return text;
}

// Where DrawDayNumber starts the number: right-aligned in the field.
std::int64_t FieldStart(std::int32_t x, std::int32_t fieldWidth, const DecimalText& text) {
  return x + GlyphWidth * (std::int64_t{fieldWidth} - text.places);
}

void DrawGlyphPixels(SheetCanvas& canvas, const std::array<GlyphPixels, 10>& glyphs,
                     std::int32_t digit, std::int64_t x, std::int64_t y, Rgb colour) {
  if (digit < 0 || digit > 9) return;
  // A box so far off that the coordinate leaves 32 bits has nothing on the canvas.
  if (x < -GlyphWidth * 2 || x > SheetCanvas::Width || y < -GlyphHeight * 2 ||
      y > SheetCanvas::Height) {
    return;
  }
  canvas.SetPixels(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y),
                   glyphs[static_cast<std::size_t>(digit)].Stamp(), colour);
}

void DrawDecimalText(SheetCanvas& canvas, const std::array<GlyphPixels, 10>& glyphs,
                     const DecimalText& text, std::int64_t x, std::int64_t y, Rgb colour) {
  for (std::int32_t i = 0; i < text.places; ++i) {
    DrawGlyphPixels(canvas, glyphs, text.digits[static_cast<std::size_t>(i)], x, y, colour);
    x += GlyphWidth;
  }
}

FontTables BuildTables() {
  FontTables tables;
  for (std::size_t digit = 0; digit < tables.font.size(); ++digit) {
    DerivePixels(tables.font[digit], tables.ink[digit], tables.halo[digit]);
  }
  return tables;
}

const FontTables& Tables() {
  static const FontTables tables = BuildTables();
  return tables;
}

}  // namespace

void InitDigitFont() {
  Tables();
}

const DigitFont& GetDigitFont() {
  return Tables().font;
}

void DrawGlyph(SheetCanvas& canvas, std::int32_t digit, std::int32_t x, std::int32_t y,
               Rgb colour) {
  DrawGlyphPixels(canvas, Tables().ink, digit, x, y, colour);
}

void DrawDigits(SheetCanvas& canvas, std::int32_t number, std::int32_t x, std::int32_t y,
                Rgb colour) {
  DrawDecimalText(canvas, Tables().ink, DecimalTextOf(number), x, y, colour);
}

void DrawDayNumber(SheetCanvas& canvas, std::int32_t number, std::int32_t x, std::int32_t y,
                   std::int32_t fieldWidth, Rgb colour) {
  const DecimalText text = DecimalTextOf(number);
  DrawDecimalText(canvas, Tables().ink, text, FieldStart(x, fieldWidth, text), y, colour);
}

void DrawDayNumberHalo(SheetCanvas& canvas, std::int32_t number, std::int32_t x, std::int32_t y,
                       std::int32_t fieldWidth, Rgb colour) {
  const DecimalText text = DecimalTextOf(number);
  DrawDecimalText(canvas, Tables().halo, text, FieldStart(x, fieldWidth, text), y, colour);
}

}  // namespace calsheet
