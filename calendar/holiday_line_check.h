#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/holiday_entry.h"
#include "calendar/national_table.h"

namespace calsheet {

// Whether the entry marks a day of some year's sheets under the table: its month is one of 1..12
// and its day, or its rule's day, falls in that month in some year (02/29 in leap years). An
// entry naming a holiday of the law, under the law's table, marks the law's days.
bool MarksSomeDay(const HolidayEntry& entry, NationalTable table);

// The rule code of an entry in the rule form "MM/RRR*name" that the table does not know, so that
// the entry is read by its day field instead (07/3MO under the built-in table is 07/03). None for
// every other entry.
std::optional<std::u16string_view> UnknownRuleCode(const HolidayEntry& entry, NationalTable table);

struct HolidayLineWarning {
  std::size_t line = 0;  // counted from 1
  std::string message;   // UTF-8, one line, without the file's name
};

// The warnings about a holidays file read into `entries` (one entry a line, as ParseHolidays reads
// them): each line that can mark no day, and each unknown rule code read as a plain day. Blank
// lines get none.
std::vector<HolidayLineWarning> CheckHolidayLines(std::span<const HolidayEntry> entries,
                                                  NationalTable table);

}  // namespace calsheet
