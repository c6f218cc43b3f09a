#include "calendar/holiday_resolution.h"

#include "calendar/holiday_marks.h"

namespace calsheet {

HolidayFlags ResolveHolidays(const HolidayFields& holidays, HolidayMemory& memory,
                             std::u16string_view yearText, std::u16string_view monthText) {
  HolidayFlags flags{};
  const auto mark = [&flags](std::int32_t day, const auto&) {
    flags[static_cast<std::size_t>(day)] = true;
  };
  MarkHolidays(holidays, memory, yearText, monthText, mark, mark);
  return flags;
}

HolidayFlags ResolveHolidays(std::span<const HolidayEntry> entries, std::u16string_view yearText,
                             std::u16string_view monthText, NationalTable table) {
  HolidayMemory memory;
  return ResolveHolidays(ReadHolidayFields(entries, table), memory, yearText, monthText);
}

}  // namespace calsheet
