#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calendar/holiday_entry.h"
#include "calendar/holiday_line_check.h"

namespace calsheet {

struct HolidaysProblem {
  std::string message;  // UTF-8, one line
  // For a file refused by what its lines say, the findings on them.
  std::vector<HolidayFinding> findings = {};
};

// One entry per line, LF or CRLF; a leading UTF-8 byte-order mark is skipped. A last line without
// a line end counts; the empty piece after a final line end does not, so an empty file holds no
// entries. Text that is not UTF-8 is refused rather than guessed at.
std::variant<std::vector<HolidayEntry>, HolidaysProblem> ParseHolidays(std::string_view bytes);

// Empty, or blanks and tabs alone: a line that holds no entry for the window's list.
bool IsBlankLine(std::u16string_view line);

// The holidays file that holds these entries in this order, one a line, UTF-8 with LF line ends,
// as the reader above takes it. An entry that would not read back as it stands (a line break in
// it, a carriage return at its end, a byte-order mark ahead of the first, an unpaired surrogate)
// is refused rather than changed.
std::variant<std::string, HolidaysProblem> HolidaysFileText(std::span<const HolidayEntry> entries);

}  // namespace calsheet
