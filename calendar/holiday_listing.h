#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "calendar/holiday_entry.h"
#include "calendar/national_table.h"

namespace calsheet {

// A day that a month sheet marks as a holiday, with what marks it: the law's name of the day
// first (under the law's table), then the caption of each other entry that marks it, in list
// order. Each name is cleaned for output: every C0 control, DEL, U+2028 and U+2029 is a blank.
struct ListedHoliday {
  std::int32_t year = 0;
  std::int32_t month = 0;
  std::int32_t day = 0;
  std::vector<std::u16string> names;
  // Marked by the national table itself: under the law by the law (its holidays, substitute and
  // in-between days, one-off days), under the built-in table by an entry equal to one of its rows.
  bool national = false;
};

// Which names the law's days are listed under: the law's own, or those of the government's
// published list (休日 for the days of rest that follow from the holidays, and so on).
enum class HolidayNames { Law, Official };

// The marked days of the sheets of years first..last (each in [100, 9999]), by date, handed to
// `sink` one at a time; a year's days are worked out only when the one before is done. A day is
// listed where its sheet marks it: a Sunday holiday on its Monday, even in the next month.
// Returns false, having stopped, as soon as `sink` does.
bool ForEachListedHoliday(std::span<const HolidayEntry> entries, NationalTable table,
                          std::int32_t first, std::int32_t last,
                          const std::function<bool(const ListedHoliday&)>& sink,
                          HolidayNames names = HolidayNames::Law);

}  // namespace calsheet
