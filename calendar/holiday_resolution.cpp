#include "calendar/holiday_resolution.h"

#include "calendar/date_text.h"
#include "calendar/get_koyomi.h"

namespace calsheet {
namespace {

constexpr std::int32_t SundayIndex = 0;

RuleYear RuleYearOf(const HolidayFields& holidays, std::u16string_view yearText) {
  RuleYear year{CalendarYear(yearText)};
  if (holidays.needsEquinoxes) {
    const std::int32_t number = YearNumber(yearText);
    year.vernalEquinoxDay = GetKoyomi::VernalEquinoxDay(number);
    year.autumnalEquinoxDay = GetKoyomi::AutumnalEquinoxDay(number);
  }
  return year;
}

}  // namespace

// An entry names a date in the displayed year, moved to the Monday when it is a Sunday, and marks
// it when the month equals the displayed month (the year is not compared). So only entries of the
// displayed month, and the last day of the month before it (December's for January), can mark.
HolidayFlags ResolveHolidays(const HolidayFields& holidays, std::u16string_view yearText,
                             std::u16string_view monthText) {
  HolidayFlags flags{};
  const RuleYear year = RuleYearOf(holidays, yearText);
  const std::int32_t shownMonth = DisplayedMonth(monthText);  // [0, 12]
  if (year.calendar == 0 || shownMonth == 0) return flags;
  const std::int32_t previousMonth = shownMonth == 1 ? 12 : shownMonth - 1;
  const MonthFrame shown = MonthFrameOf(year.calendar, shownMonth);
  const MonthFrame previous = MonthFrameOf(year.calendar, previousMonth);

  for (const EntryFields& entry : holidays.entries) {
    const bool inShown = entry.month == shownMonth;
    if (!inShown && entry.month != previousMonth) continue;
    const MonthFrame& frame = inShown ? shown : previous;
    const std::int32_t day = entry.rule ? entry.rule->day(year, entry.month) : entry.day;
    if (day < 1 || day > frame.length) continue;
    const bool sunday = (frame.firstWeekday + day - 1) % 7 == SundayIndex;
    if (inShown) {
      const std::int32_t marked = sunday ? day + 1 : day;  // [1, 32]
      if (marked <= frame.length) flags[static_cast<std::size_t>(marked)] = true;
    } else if (sunday && day == frame.length) {
      flags[1] = true;
    }
  }
  return flags;
}

HolidayFlags ResolveHolidays(std::span<const HolidayEntry> entries, std::u16string_view yearText,
                             std::u16string_view monthText, std::span<const HolidayRule> rules) {
  return ResolveHolidays(ReadHolidayFields(entries, rules), yearText, monthText);
}

}  // namespace calsheet
