#include "render/month_days.h"

#include <algorithm>
#include <array>

#include "calendar/date_service.h"
#include "calendar/holiday_resolution.h"
#include "render/day_stamp.h"
#include "render/sheet_geometry.h"

namespace calsheet {
namespace {

using namespace sheet_geometry;
static_assert(DayFieldPlaces == DayStampPlaces);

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

Rgb DayColour(std::int32_t column, bool holiday, bool saturdayRed) {
  if (column == 0) return Red;
  if (holiday) return Red;
  if (column == 6) return saturdayRed ? Red : Blue;
  return Black;
}

// yearText/monthText/01, joined as typed. Texts of the window's length stay off the heap.
DateValue FirstDayOf(std::u16string_view yearText, std::u16string_view monthText) {
  constexpr std::u16string_view Slash = u"/", DayOne = u"/01";
  const std::size_t length = yearText.size() + Slash.size() + monthText.size() + DayOne.size();
  std::array<char16_t, 16> buffer;
  if (length > buffer.size()) {
    std::u16string text;
    text.reserve(length);
    text.append(yearText).append(Slash).append(monthText).append(DayOne);
    return TryDateValue(text);
  }
  char16_t* end = buffer.data();
  for (const std::u16string_view part : {yearText, Slash, monthText, DayOne}) {
    end = std::copy(part.begin(), part.end(), end);
  }
  return TryDateValue(std::u16string_view(buffer.data(), length));
}

}  // namespace

std::optional<std::u16string> DrawDays(SheetCanvas& canvas, const SheetOptions& options,
                                       std::u16string_view yearText, std::u16string_view monthText,
                                       const HolidayFields& holidays, HolidayMemory& memory) {
  const DateValue firstDay = FirstDayOf(yearText, monthText);
  if (firstDay.failed) return std::nullopt;

  const auto start = static_cast<std::int32_t>(DayOfWeek(firstDay.date).c_encoding());  // [0, 6]
  std::u16string caption = CaptionOf(firstDay.date);
  // DaysInMonth of the numbers the two texts begin with: a first day was formed from the texts,
  // so they are digits alone and those numbers are the first day's year and month.
  const std::int32_t count = DaysInMonth(YearOf(firstDay.date), MonthOf(firstDay.date));
  const HolidayFlags flags = ResolveHolidays(holidays, memory, yearText, monthText);

  std::array<DayPlace, 31> days;
  std::int32_t column = start, row = 0;
  for (std::int32_t day = 1; day <= count; ++day) {
    // Field by field: a whole struct built on the stack and copied stalls on its narrow stores.
    DayPlace& place = days[static_cast<std::size_t>(day - 1)];
    place.number = day;
    place.x = DaysLeft + CellWidth * column;
    place.y = DaysTop + CellHeight * row;
    place.colour = DayColour(column, flags[static_cast<std::size_t>(day)], options.SaturdayRed);
    if (++column == Columns) {
      column = 0;
      ++row;  // [0, 5]
    }
  }
  // The nine white passes at (dx, dy) = (-1..1, -1..1) and each number over them, in one stamp a
  // day; every cell's field with its halo lies on the canvas.
  LayDayStamps(canvas, std::span(days).first(static_cast<std::size_t>(count)),
               options.OutlineDigits ? &White : nullptr);
  return caption;
}

}  // namespace calsheet
