#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "calendar/law_calendar.h"

// The Act on National Holidays and the laws around it as data: each change of the law is a row.
// Days are written yyyymmdd; a row is in force from `from` up to, not including, `until`.
namespace calsheet::law {

inline constexpr std::int32_t Forever = 99991231 + 1;

enum class DayRule : std::uint8_t {
  Fixed,          // month and day
  NthMonday,      // month and which Monday of it
  VernalEquinox,  // the day of the equinox in Japan Standard Time
  AutumnalEquinox,
};

// One form a holiday of the law has had: its name and the rule for its day.
struct HolidayForm {
  Item item;
  std::u16string_view name;
  std::int32_t from;
  std::int32_t until;
  DayRule rule;
  std::int8_t month = 0;
  std::int8_t number = 0;  // the day for Fixed, the count of Mondays for NthMonday
};

// A day made a holiday by a law of its own, once.
struct OneOffDay {
  std::int32_t date;
  std::u16string_view name;
};

enum class RestRule : std::uint8_t {
  MondayAfterSunday,    // a holiday on a Sunday gives the Monday after it, if that is no holiday
  NextFreeAfterSunday,  // a holiday on a Sunday gives the next day that is no holiday
  BetweenTwoHolidays,   // a day other than a Sunday with holidays on both sides
};

// A rule for days of rest that follow from the holidays. A substitute rule is judged by the date
// of the Sunday holiday, the rule for days between by the day itself.
struct RestDayForm {
  RestRule rule;
  std::int32_t from;
  std::int32_t until;
};

inline constexpr std::u16string_view SubstituteDayName = u"振替休日";
inline constexpr std::u16string_view DayBetweenName = u"国民の休日";

std::span<const HolidayForm> HolidayForms();
std::span<const OneOffDay> OneOffDays();
std::span<const RestDayForm> RestDayForms();

}  // namespace calsheet::law
