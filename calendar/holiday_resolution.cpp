#include "calendar/holiday_resolution.h"

#include "calendar/date_service.h"
#include "calendar/date_text.h"
#include "calendar/numeric_value.h"

namespace calsheet {

HolidayFlags ResolveHolidays(std::span<const HolidayEntry> entries, std::u16string_view yearText,
                             std::u16string_view monthText, std::span<const HolidayRule> rules) {
  HolidayFlags flags{};
  const double displayedMonth = NumericValue(monthText);
  for (const HolidayEntry& entry : entries) {
    const double month = EntryMonthNumber(entry);
    double day = EntryDayNumber(entry);
    if (const HolidayRule* rule = FindRule(rules, EntryRuleCode(entry))) {
      day = rule->day(yearText, month);
    }

    const DateValue named = DateOfFields(yearText, month, day);
    if (named.failed) continue;
    Date date = named.date;
    if (WeekdayOf(date) == Sunday) date = AddDays(date, 1);
    if (MonthOf(date) == displayedMonth) flags[static_cast<std::size_t>(DayOf(date))] = true;
  }
  return flags;
}

}  // namespace calsheet
