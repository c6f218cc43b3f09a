#include "tests/calendar/reference_resolution.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/date_service.h"
#include "calendar/get_koyomi.h"
#include "calendar/holiday_entry.h"
#include "calendar/numeric_value.h"

namespace calsheet::reference {
namespace {

// Entries of the usual forms give whole, non-negative fields. Any other value writes a text that
// no date can be formed from, so it is reported as such straight away.
bool IsPlainNumber(double value) {
  return value >= 0 && value <= 99999 && value == std::floor(value);
}

// Plain decimal without leading zeros; `value` is a plain number.
char16_t* WriteDecimal(char16_t* out, double value) {
  char digits[8];
  const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<int>(value)).ptr;
  return std::copy(digits, end, out);
}

// The date of "yearText/month/day". Resolving a month forms a few dozen of these texts, so they
// are built on the stack rather than in a string each.
DateValue DateOf(std::u16string_view yearText, double month, double day) {
  if (!IsPlainNumber(month) || !IsPlainNumber(day)) return {};
  constexpr std::size_t Fields = 2 * (1 + 5);  // "/" and up to five digits, twice
  std::array<char16_t, 32> small;
  std::u16string large;  // only for a year written with many leading zeros
  char16_t* start = small.data();
  if (yearText.size() + Fields > small.size()) {
    large.resize(yearText.size() + Fields);
    start = large.data();
  }
  char16_t* end = std::copy(yearText.begin(), yearText.end(), start);
  *end++ = u'/';
  end = WriteDecimal(end, month);
  *end++ = u'/';
  end = WriteDecimal(end, day);
  return TryDateValue(std::u16string_view(start, static_cast<std::size_t>(end - start)));
}

// The year's number for the equinox search, read as the C library reads a decimal number: the
// text with its blanks, tabs and line feeds left out, up to the first character that is no part
// of a sign, digits, point or exponent; rounded to the nearest, a half to even, and saturated.
std::int32_t YearNumber(std::u16string_view yearText) {
  std::string ascii;
  for (const char16_t c : yearText) {
    if (c == u' ' || c == u'\t' || c == u'\n') continue;
    if (c > 0x7F ||
        std::string_view("0123456789+-.eE").find(static_cast<char>(c)) == std::string_view::npos) {
      break;
    }
    ascii.push_back(static_cast<char>(c));
  }
  const double year = std::nearbyint(std::strtod(ascii.c_str(), nullptr));
  return static_cast<std::int32_t>(std::clamp(year, -2147483648.0, 2147483647.0));
}

double SecondMonday(std::u16string_view yearText, double month) {
  int k = 1;
  for (; k <= 7; ++k) {
    const DateValue candidate = DateOf(yearText, month, k);
    if (!candidate.failed && WeekdayOf(candidate.date) == 2) break;  // a Monday
  }
  return k + 7;
}

}  // namespace

HolidayFlags ResolveHolidays(GetKoyomi::StoredDays& equinoxes,
                             std::span<const HolidayEntry> entries, std::u16string_view yearText,
                             std::u16string_view monthText) {
  HolidayFlags flags{};
  const double displayedMonth = NumericValue(monthText);
  for (const HolidayEntry& entry : entries) {
    const double month = EntryMonthNumber(entry);
    double day = EntryDayNumber(entry);
    const std::u16string_view rule = EntryRuleCode(entry);
    if (rule == VernalEquinoxRule) {
      day = equinoxes.VernalEquinoxDay(YearNumber(yearText));
    } else if (rule == AutumnalEquinoxRule) {
      day = equinoxes.AutumnalEquinoxDay(YearNumber(yearText));
    } else if (rule == SecondMondayRule) {
      day = SecondMonday(yearText, month);
    }

    const DateValue named = DateOf(yearText, month, day);
    if (named.failed) continue;
    Date date = named.date;
    if (WeekdayOf(date) == 1) date = AddDays(date, 1);  // a Sunday
    if (MonthOf(date) == displayedMonth) flags[static_cast<std::size_t>(DayOf(date))] = true;
  }
  return flags;
}

}  // namespace calsheet::reference
