#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

#include "calendar/date_service.h"

// Resolution forms dates from "yearText/month/day" texts; these give the same answers from numbers
// read once, without writing and parsing a text per date.
namespace calsheet {

// The year that a date text beginning with `yearText` and "/" names: [FirstYear, LastYear], or 0
// when no such text forms a date (anything but ASCII digits, or a year out of range).
std::int32_t CalendarYear(std::u16string_view yearText);

// A month of a calendar year as resolution needs it.
struct MonthFrame {
  std::int32_t length = 0;            // [28, 31], or 0 for no month
  std::chrono::weekday firstWeekday;  // of day 1

  // Day `day` (from 1) of the month. The weekday's own arithmetic allows for any count of days,
  // which costs more than resolution can spend on every entry of every drawing.
  bool IsSunday(std::int32_t day) const {
    return (firstWeekday.c_encoding() + static_cast<unsigned>(day) + 6U) % 7U == 0U;
  }
};

// The frame of year/month; length 0 for a year of 0 or a month outside 1..12.
MonthFrame MonthFrameOf(std::int32_t year, std::int32_t month);

// The year box's number rounded half to even, saturated to 32 bits; it only feeds the equinox
// search.
std::int32_t YearNumber(std::u16string_view yearText);

// The month box's number when it is one of 1..12 exactly; 0, which no date's month equals,
// otherwise.
std::int32_t DisplayedMonth(std::u16string_view monthText);

}  // namespace calsheet
