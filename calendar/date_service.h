#pragma once

#include <cstdint>
#include <string_view>

namespace calsheet {

// A calendar day as a day number; day 0 is 30 December 1899 (Gregorian, years 100..9999).
struct Date {
  std::int32_t serial = 0;
  friend constexpr bool operator==(Date, Date) = default;
  friend constexpr auto operator<=>(Date, Date) = default;
};

inline constexpr Date ZeroDate{0};

// Weekdays: Sunday = 1 .. Saturday = 7.
inline constexpr std::int32_t Sunday = 1;
inline constexpr std::int32_t Monday = 2;
inline constexpr std::int32_t Saturday = 7;

// Result of reading a date text: on failure `date` is ZeroDate and `failed` is true.
struct DateValue {
  Date date = ZeroDate;
  bool failed = true;
};

Date MakeDate(std::int32_t year, std::int32_t month, std::int32_t day);
std::int32_t YearOf(Date date);
std::int32_t MonthOf(Date date);
std::int32_t DayOf(Date date);
std::int32_t WeekdayOf(Date date);
Date AddDays(Date date, std::int32_t days);
Date Today();

// Accepts exactly "digits/digits/digits" naming a date of years 100..9999.
DateValue TryDateValue(std::u16string_view text);

// Month length found by probing days 31, 30, 29, 28 through TryDateValue; 30 when no probe
// succeeds.
std::int32_t DaysInMonth(std::int32_t year, std::int32_t month);

}  // namespace calsheet
