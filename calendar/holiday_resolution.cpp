#include "calendar/holiday_resolution.h"

#include "calendar/holiday_marks.h"

namespace calsheet {

HolidayFlags ResolveHolidays(HolidayFields& holidays, std::u16string_view yearText,
                             std::u16string_view monthText) {
  HolidayFlags flags{};
  const auto mark = [&flags](std::int32_t day, const auto&) {
    flags[static_cast<std::size_t>(day)] = true;
  };
  MarkHolidays(holidays, yearText, monthText, mark, mark);
  return flags;
}

HolidayFlags ResolveHolidays(std::span<const HolidayEntry> entries, std::u16string_view yearText,
                             std::u16string_view monthText, NationalTable table) {
  HolidayFields holidays = ReadHolidayFields(entries, table);
  return ResolveHolidays(holidays, yearText, monthText);
}

}  // namespace calsheet
