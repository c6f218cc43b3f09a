#pragma once

#include <cstdint>
#include <string_view>

#include "calendar/date_text.h"
#include "calendar/holiday_fields.h"
#include "calendar/holiday_memory.h"
#include "calendar/law_calendar.h"

namespace calsheet {

// Which days of the displayed month are holidays, and what marks each: `markLaw(day, lawDay)` for
// a holiday of the law (under the law's table), then `markEntry(day, entry)` for every entry that
// marks a day, in list order. A day may be marked several times. The one place where entries meet
// the calendar; ResolveHolidays and holiday listings both go through it.
//
// An entry names a date in the displayed year, moved to the Monday when it is a Sunday, and marks
// it when the month equals the displayed month (the year is not compared). So only entries of the
// displayed month, and the last day of the month before it (December's for January), can mark.
// A one-off day marks its own date in its own year alone, a Sunday too. The law's days are its
// own, substitutes included, and are not moved; in a year that the published list in `holidays`
// covers, they are the list's. The equinox days and the law's years come from `memory`, and what
// is found for this month stays in it.
template <typename MarkLaw, typename MarkEntry>
void MarkHolidays(const HolidayFields& holidays, HolidayMemory& memory,
                  std::u16string_view yearText, std::u16string_view monthText, MarkLaw&& markLaw,
                  MarkEntry&& markEntry) {
  RuleYear year{CalendarYear(yearText)};
  if (holidays.needsEquinoxes) {
    const std::int32_t number = YearNumber(yearText);
    year.vernalEquinoxDay = memory.equinoxes.VernalEquinoxDay(number);
    year.autumnalEquinoxDay = memory.equinoxes.AutumnalEquinoxDay(number);
  }
  const std::int32_t shownMonth = DisplayedMonth(monthText);  // [0, 12]
  if (year.calendar == 0 || shownMonth == 0) return;

  if (holidays.table == NationalTable::Law) {
    for (const law::LawDay& day :
         memory.LawDaysOf(year.calendar, holidays.lawItems, holidays.officialList)) {
      if (day.month == shownMonth) markLaw(std::int32_t{day.day}, day);
    }
  }

  const std::int32_t previousMonth = shownMonth == 1 ? 12 : shownMonth - 1;
  const MonthFrame shown = MonthFrameOf(year.calendar, shownMonth);
  const MonthFrame previous = MonthFrameOf(year.calendar, previousMonth);
  for (const EntryFields& entry : holidays.entries) {
    if (entry.year != EveryYear) {
      const bool shownDay = entry.year == year.calendar && entry.month == shownMonth &&
                            entry.day >= 1 && entry.day <= shown.length;
      if (shownDay) markEntry(entry.day, entry);
      continue;
    }
    const bool inShown = entry.month == shownMonth;
    if (!inShown && entry.month != previousMonth) continue;
    const MonthFrame& frame = inShown ? shown : previous;
    const std::int32_t day = entry.rule ? entry.rule->day(year, entry.month) : entry.day;
    if (day < 1 || day > frame.length) continue;
    const bool sunday = frame.IsSunday(day);
    if (inShown) {
      const std::int32_t marked = sunday ? day + 1 : day;  // [1, 32]
      if (marked <= frame.length) markEntry(marked, entry);
    } else if (sunday && day == frame.length) {
      markEntry(1, entry);
    }
  }
}

}  // namespace calsheet
