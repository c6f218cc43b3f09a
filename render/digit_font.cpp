#include "render/digit_font.h"

#include <algorithm>
#include <cstdlib>

#include "render/day_stamp.h"

namespace calsheet {
namespace {

constexpr std::int32_t GlyphWidth = 6;
constexpr std::int32_t GlyphHeight = 8;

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
  // The glyph at all nine offsets (-1..1, -1..1) together; every such pixel gets the same colour,
  // so one pass over their union sets what the nine passes set.
  std::array<GlyphPixels, 10> halo{};
};

const FontTables& Tables();

bool IsInk(const std::array<std::string_view, 8>& rows, std::int32_t column, std::int32_t row) {
  if (column < 0 || column >= GlyphWidth || row < 0 || row >= GlyphHeight) return false;
  const std::string_view text = rows[static_cast<std::size_t>(row)];
  return static_cast<std::size_t>(column) < text.size() && text[column] == '1';
}

void DerivePixels(const std::array<std::string_view, 8>& rows, GlyphPixels& ink,
                  GlyphPixels& halo) {
  ink = {};
  halo = {};
  for (std::int32_t row = -1; row <= GlyphHeight; ++row) {
    for (std::int32_t column = -1; column <= GlyphWidth; ++column) {
      if (IsInk(rows, column, row)) ink.Add(column, row);
      bool touches = false;
      for (std::int32_t dy = -1; dy <= 1; ++dy) {
        for (std::int32_t dx = -1; dx <= 1; ++dx) touches |= IsInk(rows, column - dx, row - dy);
      }
      if (touches) halo.Add(column, row);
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

bool HasDayStamp(std::int32_t number, std::int32_t x, std::int32_t y, std::int32_t fieldWidth) {
  return fieldWidth == DayStampPlaces && number >= 0 && number < DayStampNumbers &&
         DayStampFits(x, y);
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
  InitDayStamps();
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
  if (HasDayStamp(number, x, y, fieldWidth)) {
    LayDayStamps(canvas, std::array{DayPlace{number, x, y, colour}}, nullptr);
    return;
  }
  const DecimalText text = DecimalTextOf(number);
  DrawDecimalText(canvas, Tables().ink, text, FieldStart(x, fieldWidth, text), y, colour);
}

void DrawDayNumberHalo(SheetCanvas& canvas, std::int32_t number, std::int32_t x, std::int32_t y,
                       std::int32_t fieldWidth, Rgb colour) {
  const DecimalText text = DecimalTextOf(number);
  DrawDecimalText(canvas, Tables().halo, text, FieldStart(x, fieldWidth, text), y, colour);
}

void DrawOutlinedDayNumber(SheetCanvas& canvas, std::int32_t number, std::int32_t x, std::int32_t y,
                           std::int32_t fieldWidth, Rgb colour, Rgb outline) {
  if (HasDayStamp(number, x, y, fieldWidth)) {
    LayDayStamps(canvas, std::array{DayPlace{number, x, y, colour}}, &outline);
    return;
  }
  DrawDayNumberHalo(canvas, number, x, y, fieldWidth, outline);
  DrawDayNumber(canvas, number, x, y, fieldWidth, colour);
}

}  // namespace calsheet
