#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "calendar/holiday_entry.h"
#include "calendar/national_table.h"

namespace calsheet {

// Whether the entry marks a day in some year under the table: a month of 1 to 12 with a day that
// month has in some year (02/29 included) or one of the table's rule codes; under the law's table
// also an entry naming a holiday of the law after "*". Read as the sheets read it.
bool MarksSomeDay(const HolidayEntry& entry, NationalTable table);

struct HolidayLineWarning {
  std::size_t line = 0;  // counted from 1
  std::string message;   // UTF-8, one line, without the file's name
};

// The warnings about a holidays file read into `entries`, one entry a line: each non-blank line
// that can mark no day.
std::vector<HolidayLineWarning> CheckHolidayLines(std::span<const HolidayEntry> entries,
                                                  NationalTable table);

}  // namespace calsheet
