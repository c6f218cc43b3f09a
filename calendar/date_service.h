#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

namespace calsheet {

// The years of the calendar: every date, every date text and every sheet lies in them.
inline constexpr std::int32_t FirstYear = 100;
inline constexpr std::int32_t LastYear = 9999;

// A calendar day as a day number; day 0 is 30 December 1899 (Gregorian, FirstYear..LastYear).
struct Date {
  std::int32_t serial = 0;
  friend constexpr bool operator==(Date, Date) = default;
  friend constexpr auto operator<=>(Date, Date) = default;
};

inline constexpr Date ZeroDate{0};

// Result of reading a date text: on failure `date` is ZeroDate and `failed` is true.
struct DateValue {
  Date date = ZeroDate;
  bool failed = true;
};

Date MakeDate(std::int32_t year, std::int32_t month, std::int32_t day);
std::int32_t YearOf(Date date);
std::int32_t MonthOf(Date date);
std::int32_t DayOf(Date date);
// The weekday as the code reckons with it.
std::chrono::weekday DayOfWeek(Date date);
// The same counted Sunday = 1 .. Saturday = 7.
std::int32_t WeekdayOf(Date date);
Date AddDays(Date date, std::int32_t days);
Date Today();

// Accepts exactly "digits/digits/digits" naming a date of years FirstYear..LastYear.
DateValue TryDateValue(std::u16string_view text);

// The length of the month; 30 for a year or month outside the calendar, where probing days 31,
// 30, 29 and 28 through TryDateValue finds none and ends at ZeroDate's day. Inline, since the
// sheets and the rules ask it for every month they look at.
constexpr std::int32_t DaysInMonth(std::int32_t year, std::int32_t month) {
  if (year < FirstYear || year > LastYear || month < 1 || month > 12) return 30;
  const std::chrono::year_month_day_last last{std::chrono::year{year} /
                                              std::chrono::month{static_cast<unsigned>(month)} /
                                              std::chrono::last};
  return static_cast<std::int32_t>(static_cast<unsigned>(last.day()));  // [28, 31]
}

}  // namespace calsheet
