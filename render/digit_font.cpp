#include "render/digit_font.h"

#include <cstdlib>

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

// The ink of one glyph as offsets from its box's top-left, in the order the texts are read
// (row by row, left to right), so drawing needs no character tests.
struct GlyphInk {
  struct Offset {
    std::int8_t dx;
    std::int8_t dy;
  };
  std::array<Offset, GlyphWidth * GlyphHeight> offsets{};
  std::int32_t count = 0;
};

// Empty until InitDigitFont: a glyph drawn before then has no ink.
DigitFont Font{};
std::array<GlyphInk, 10> Ink{};

GlyphInk InkOf(const std::array<std::string_view, 8>& rows) {
  GlyphInk ink;
  for (std::int32_t row = 0; row < GlyphHeight; ++row) {
    const std::string_view text = rows[static_cast<std::size_t>(row)];
    for (std::int32_t column = 0; column < GlyphWidth; ++column) {
      if (static_cast<std::size_t>(column) < text.size() && text[column] == '1') {
        ink.offsets[static_cast<std::size_t>(ink.count++)] = {static_cast<std::int8_t>(column),
                                                              static_cast<std::int8_t>(row)};
      }
    }
  }
  return ink;
}

// The decimal digits of a number, most significant first; the sign is not written.
struct DecimalText {
  std::array<std::int32_t, 10> digits{};
  std::int32_t places = 0;
};

DecimalText DecimalTextOf(std::int32_t number) {
  std::array<std::int32_t, 10> reversed{};
  std::int32_t places = 0;
  // Magnitude in 64 bits so that the most negative value has one too.
  auto magnitude = static_cast<std::uint64_t>(std::llabs(std::int64_t{number}));
  do {
    reversed[static_cast<std::size_t>(places++)] = static_cast<std::int32_t>(magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  DecimalText text;
  text.places = places;
  for (std::int32_t i = 0; i < places; ++i) {
    text.digits[static_cast<std::size_t>(i)] = reversed[static_cast<std::size_t>(places - 1 - i)];
  }
  return text;
}

void DrawGlyphAt(SheetCanvas& canvas, std::int32_t digit, std::int64_t x, std::int64_t y,
                 Rgb colour) {
  if (digit < 0 || digit > 9) return;
  // A box wholly off the canvas (or so far off that the sums would overflow) has nothing to draw.
  if (x <= -GlyphWidth || x >= SheetCanvas::Width || y <= -GlyphHeight ||
      y >= SheetCanvas::Height) {
    return;
  }
  const GlyphInk& ink = Ink[static_cast<std::size_t>(digit)];
  const auto left = static_cast<std::int32_t>(x);
  const auto top = static_cast<std::int32_t>(y);
  for (std::int32_t i = 0; i < ink.count; ++i) {
    const GlyphInk::Offset offset = ink.offsets[static_cast<std::size_t>(i)];
    canvas.SetPixel(left + offset.dx, top + offset.dy, colour);
  }
}

void DrawDecimalText(SheetCanvas& canvas, const DecimalText& text, std::int64_t x, std::int64_t y,
                     Rgb colour) {
  for (std::int32_t i = 0; i < text.places; ++i) {
    DrawGlyphAt(canvas, text.digits[static_cast<std::size_t>(i)], x, y, colour);
    x += GlyphWidth;
  }
}

}  // namespace

void InitDigitFont() {
  Font = FontTexts;
  for (std::size_t digit = 0; digit < Font.size(); ++digit) Ink[digit] = InkOf(Font[digit]);
}

const DigitFont& GetDigitFont() {
  return Font;
}

void DrawGlyph(SheetCanvas& canvas, std::int32_t digit, std::int32_t x, std::int32_t y,
               Rgb colour) {
  DrawGlyphAt(canvas, digit, x, y, colour);
}

void DrawDigits(SheetCanvas& canvas, std::int32_t number, std::int32_t x, std::int32_t y,
                Rgb colour) {
  DrawDecimalText(canvas, DecimalTextOf(number), x, y, colour);
}

void DrawDayNumber(SheetCanvas& canvas, std::int32_t number, std::int32_t x, std::int32_t y,
                   std::int32_t fieldWidth, Rgb colour) {
  const DecimalText text = DecimalTextOf(number);
  const std::int64_t shift = std::int64_t{fieldWidth} - text.places;
  DrawDecimalText(canvas, text, x + GlyphWidth * shift, y, colour);
}

}  // namespace calsheet
