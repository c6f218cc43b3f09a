#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calendar/holiday_entry.h"
#include "calendar/holiday_line_check.h"

namespace calsheet {

// How the text of a holidays file was read. Text that is not UTF-8 but reads as Shift_JIS, as
// Japanese Windows programs often save it, is taken as such; a Latin-1 file can read so too
// ("Fête" as "F黎e"), so every message on such a file says how it was read.
enum class HolidaysEncoding { Utf8, ShiftJis };

// What a message says of a file read in `encoding`: "read as Shift_JIS (CP932)"; none for UTF-8.
std::optional<std::string> EncodingNotice(HolidaysEncoding encoding);

struct HolidaysProblem {
  std::string message;  // UTF-8, one line
  // For a file refused by what its lines say, the findings on them and how its text was read.
  std::vector<HolidayFinding> findings = {};
  HolidaysEncoding encoding = HolidaysEncoding::Utf8;
};

struct HolidayLines {
  std::vector<HolidayEntry> entries;
  HolidaysEncoding encoding = HolidaysEncoding::Utf8;
};

// One entry per line, LF or CRLF; a leading UTF-8 byte-order mark is skipped. A last line without
// a line end counts; the empty piece after a final line end does not, so an empty file holds no
// entries. UTF-8 first; text that is not is read as Shift_JIS (CP932) unless a byte-order mark
// says UTF-8, and text that is neither is refused rather than guessed at.
std::variant<HolidayLines, HolidaysProblem> ParseHolidays(std::string_view bytes);

// Empty, or blanks and tabs alone: a line that holds no entry for the window's list.
bool IsBlankLine(std::u16string_view line);

// The holidays file that holds these entries in this order, one a line, UTF-8 with LF line ends,
// as the reader above takes it. An entry that would not read back as it stands (a line break in
// it, a carriage return at its end, a byte-order mark ahead of the first, an unpaired surrogate)
// is refused rather than changed.
std::variant<std::string, HolidaysProblem> HolidaysFileText(std::span<const HolidayEntry> entries);

}  // namespace calsheet
