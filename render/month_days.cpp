#include "render/month_days.h"

#include <limits>

#include "calendar/date_service.h"
#include "calendar/holiday_resolution.h"
#include "calendar/numeric_value.h"
#include "render/digit_font.h"
#include "render/sheet_geometry.h"

namespace calsheet {
namespace {

using namespace sheet_geometry;

// "yyyy/mm"; the years 100..999 get a leading zero as well.
std::u16string CaptionOf(Date firstDay) {
  const std::int32_t year = YearOf(firstDay);    // [100, 9999]
  const std::int32_t month = MonthOf(firstDay);  // [1, 12]
  return {static_cast<char16_t>(u'0' + year / 1000),
          static_cast<char16_t>(u'0' + year / 100 % 10),
          static_cast<char16_t>(u'0' + year / 10 % 10),
          static_cast<char16_t>(u'0' + year % 10),
          u'/',
          static_cast<char16_t>(u'0' + month / 10),
          static_cast<char16_t>(u'0' + month % 10)};
}

// A box's number rounded as DaysInMonth needs it; a value no 32-bit integer holds becomes 0, which
// DaysInMonth answers like any other month outside its range.
std::int32_t WholeNumberOf(std::u16string_view text) {
  const double value = RoundHalfEven(NumericValue(text));
  if (!(value >= std::numeric_limits<std::int32_t>::min() &&
        value <= std::numeric_limits<std::int32_t>::max())) {
    return 0;
  }
  return static_cast<std::int32_t>(value);
}

Rgb DayColour(std::int32_t column, bool holiday, bool saturdayRed) {
  if (column == 0) return Red;
  if (holiday) return Red;
  if (column == 6) return saturdayRed ? Red : Blue;
  return Black;
}

}  // namespace

std::optional<std::u16string> DrawDays(SheetCanvas& canvas, const SheetOptions& options,
                                       std::u16string_view yearText, std::u16string_view monthText,
                                       const HolidayFields& holidays) {
  std::u16string firstDayText;
  firstDayText.reserve(yearText.size() + monthText.size() + 4);
  firstDayText.append(yearText).append(u"/").append(monthText).append(u"/01");
  const DateValue firstDay = TryDateValue(firstDayText);
  if (firstDay.failed) return std::nullopt;

  const std::int32_t start = WeekdayOf(firstDay.date) - 1;  // [0, 6]
  std::u16string caption = CaptionOf(firstDay.date);
  const std::int32_t count = DaysInMonth(WholeNumberOf(yearText), WholeNumberOf(monthText));
  const HolidayFlags flags = ResolveHolidays(holidays, yearText, monthText);

  for (std::int32_t day = 1; day <= count && day < static_cast<std::int32_t>(flags.size()); ++day) {
    const std::int32_t cell = start + day - 1;  // [0, 36]
    const std::int32_t column = cell % Columns;
    const std::int32_t row = cell / Columns;
    const std::int32_t x = DaysLeft + CellWidth * column;
    const std::int32_t y = DaysTop + CellHeight * row;
    const Rgb colour = DayColour(column, flags[static_cast<std::size_t>(day)], options.SaturdayRed);
    // The nine white passes at (dx, dy) = (-1..1, -1..1), then the number over them.
    if (options.OutlineDigits) {
      DrawOutlinedDayNumber(canvas, day, x, y, DayFieldPlaces, colour, White);
    } else {
      DrawDayNumber(canvas, day, x, y, DayFieldPlaces, colour);
    }
  }
  return caption;
}

}  // namespace calsheet
