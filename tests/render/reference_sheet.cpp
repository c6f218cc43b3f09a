#include "tests/render/reference_sheet.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "calendar/date_service.h"
#include "calendar/holiday_resolution.h"
#include "calendar/numeric_value.h"
#include "render/digit_font.h"

namespace calsheet::testing {
namespace {

void Grid(SheetCanvas& canvas, std::int32_t ox, std::int32_t oy, Rgb colour) {
  for (std::int32_t i = 0; i <= 6; ++i) {
    DrawLine(canvas, ox, oy + 13 * i, ox + 99, oy + 13 * i, colour);
  }
  for (std::int32_t j = 0; j <= 7; ++j) {
    DrawLine(canvas, ox + 14 * j, oy, ox + 14 * j, oy + 79, colour);
  }
}

void Glyph(SheetCanvas& canvas, std::int32_t digit, std::int32_t x, std::int32_t y, Rgb colour) {
  const auto& rows = GetDigitFont()[static_cast<std::size_t>(digit)];
  for (std::int32_t row = 0; row < 8; ++row) {
    for (std::int32_t column = 0; column < 6; ++column) {
      if (rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] == '1') {
        SetPixel(canvas, x + column, y + row, colour);
      }
    }
  }
}

// Right-aligned in a field of two places; the days are 1..31.
void DayNumber(SheetCanvas& canvas, std::int32_t day, std::int32_t x, std::int32_t y, Rgb colour) {
  if (day >= 10) Glyph(canvas, day / 10, x, y, colour);
  Glyph(canvas, day % 10, x + 6, y, colour);
}

std::int32_t RoundedNumber(std::u16string_view text) {
  const double value = RoundHalfEven(NumericValue(text));
  if (!(value >= std::numeric_limits<std::int32_t>::min() &&
        value <= std::numeric_limits<std::int32_t>::max())) {
    return 0;
  }
  return static_cast<std::int32_t>(value);
}

std::u16string Digits(std::int32_t value, std::int32_t places) {
  std::u16string text(static_cast<std::size_t>(places), u'0');
  for (std::int32_t i = places - 1; i >= 0; --i, value /= 10) {
    text[static_cast<std::size_t>(i)] = static_cast<char16_t>(u'0' + value % 10);
  }
  return text;
}

}  // namespace

std::optional<std::u16string> ReferenceDrawSheet(SheetCanvas& canvas, const SheetOptions& options,
                                                 std::u16string_view yearText,
                                                 std::u16string_view monthText,
                                                 std::span<const HolidayEntry> entries) {
  if (options.GridLines) {
    if (options.OutlineGrid) {
      for (std::int32_t ox = 0; ox <= 2; ++ox) {
        for (std::int32_t oy = 0; oy <= 2; ++oy) Grid(canvas, ox, oy, White);
      }
    }
    Grid(canvas, 1, 1, Black);
  }

  const DateValue first =
      TryDateValue(std::u16string(yearText) + u"/" + std::u16string(monthText) + u"/01");
  if (first.failed) return std::nullopt;
  const std::int32_t start = WeekdayOf(first.date) - 1;
  const std::u16string caption =
      Digits(YearOf(first.date), 4) + u"/" + Digits(MonthOf(first.date), 2);
  const std::int32_t count = DaysInMonth(RoundedNumber(yearText), RoundedNumber(monthText));
  const HolidayFlags flags = ResolveHolidays(entries, yearText, monthText);

  for (std::int32_t day = 1; day <= count; ++day) {
    const std::int32_t cell = start + day - 1;
    const std::int32_t column = cell % 7;
    const std::int32_t x = 2 + 14 * column;
    const std::int32_t y = 4 + 13 * (cell / 7);
    Rgb colour = Black;
    if (column == 0) {
      colour = Red;
    } else if (flags[static_cast<std::size_t>(day)]) {
      colour = Red;
    } else if (column == 6) {
      colour = options.SaturdayRed ? Red : Blue;
    }
    if (options.OutlineDigits) {
      for (std::int32_t dx = -1; dx <= 1; ++dx) {
        for (std::int32_t dy = -1; dy <= 1; ++dy) DayNumber(canvas, day, x + dx, y + dy, White);
      }
    }
    DayNumber(canvas, day, x, y, colour);
  }
  return caption;
}

}  // namespace calsheet::testing
