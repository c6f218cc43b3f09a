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

// What is wrong with a line and how to write it: "there is no month 13", "write 03/02".
struct LineFinding {
  std::string reason;  // UTF-8, one line
  // Read as it stands, the line still marks a day (a slip the reading forgives, or an unknown
  // rule read as a plain day); otherwise it marks none.
  bool marksDay = false;
  // The reason goes on from the quoted line ("... marks no day in any year") rather than after
  // a colon.
  bool continuesLine = false;
};

// The finding on one line of a holidays file under the table; none for a line that reads as it
// looks and for a blank line.
std::optional<LineFinding> FindingOfLine(const HolidayEntry& line, NationalTable table);

struct HolidayFinding {
  std::size_t line = 0;  // counted from 1
  LineFinding finding;
  std::string message;  // UTF-8, one line: the line quoted and the reason, without the file's name
};

// The findings on a holidays file read into `entries` (one entry a line, as ParseHolidays reads
// them), in line order.
std::vector<HolidayFinding> CheckHolidayLines(std::span<const HolidayEntry> entries,
                                              NationalTable table);

}  // namespace calsheet
