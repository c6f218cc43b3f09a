#include "calendar/holiday_resolution.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "calendar/date_service.h"
#include "calendar/get_koyomi.h"
#include "calendar/numeric_value.h"

namespace calsheet {
namespace {

// Entries of the usual forms give whole, non-negative fields. Any other value writes a text that
// no date can be formed from, so it is reported as none straight away.
std::optional<std::u16string> PlainDecimal(double value) {
  if (!(value >= 0 && value <= 99999) || value != std::floor(value)) return std::nullopt;
  return WholeNumberText(value, 1);
}

DateValue DateOf(std::u16string_view yearText, double month, double day) {
  const auto monthPart = PlainDecimal(month);
  const auto dayPart = PlainDecimal(day);
  if (!monthPart || !dayPart) return {};
  std::u16string text(yearText);
  text += u'/';
  text += *monthPart;
  text += u'/';
  text += *dayPart;
  return TryDateValue(text);
}

// The year only feeds the equinox search; saturate so that no text can overflow it.
std::int32_t YearNumber(std::u16string_view yearText) {
  const double year = RoundHalfEven(NumericValue(yearText));
  if (std::isnan(year)) return 0;
  return static_cast<std::int32_t>(std::clamp(year, -2147483648.0, 2147483647.0));
}

double SecondMonday(std::u16string_view yearText, double month) {
  int k = 1;
  for (; k <= 7; ++k) {
    const DateValue candidate = DateOf(yearText, month, k);
    if (!candidate.failed && WeekdayOf(candidate.date) == Monday) break;
  }
  return k + 7;
}

}  // namespace

HolidayFlags ResolveHolidays(std::span<const HolidayEntry> entries, std::u16string_view yearText,
                             std::u16string_view monthText) {
  HolidayFlags flags{};
  const double displayedMonth = NumericValue(monthText);
  for (const HolidayEntry& entry : entries) {
    const double month = EntryMonthNumber(entry);
    double day = EntryDayNumber(entry);
    const std::u16string_view rule = EntryRuleCode(entry);
    if (rule == VernalEquinoxRule) {
      day = GetKoyomi::VernalEquinoxDay(YearNumber(yearText));
    } else if (rule == AutumnalEquinoxRule) {
      day = GetKoyomi::AutumnalEquinoxDay(YearNumber(yearText));
    } else if (rule == SecondMondayRule) {
      day = SecondMonday(yearText, month);
    }

    const DateValue named = DateOf(yearText, month, day);
    if (named.failed) continue;
    Date date = named.date;
    if (WeekdayOf(date) == Sunday) date = AddDays(date, 1);
    if (MonthOf(date) == displayedMonth) flags[static_cast<std::size_t>(DayOf(date))] = true;
  }
  return flags;
}

}  // namespace calsheet
