#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "calendar/holiday_entry.h"
#include "calendar/national_table.h"

namespace calsheet {

// A day that a month sheet marks as a holiday, with what marks it: the law's name of the day
// first (under the law's table), then the caption of each other entry that marks it, in list
// order, joined by "; ".
struct ListedHoliday {
  std::int32_t year = 0;
  std::int32_t month = 0;
  std::int32_t day = 0;
  std::u16string names;
};

// The marked days of the sheets of years first..last (each in [100, 9999]), by date. A day is
// listed where its sheet marks it: a Sunday holiday on its Monday, even in the next month.
std::vector<ListedHoliday> ListHolidays(std::span<const HolidayEntry> entries, NationalTable table,
                                        std::int32_t first, std::int32_t last);

}  // namespace calsheet
