#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calendar/holiday_entry.h"

namespace calsheet {

struct HolidaysProblem {
  std::string message;  // UTF-8, one line
};

// One entry per line, LF or CRLF; a leading UTF-8 byte-order mark is skipped. A last line without
// a line end counts; the empty piece after a final line end does not, so an empty file holds no
// entries. Text that is not UTF-8 is refused rather than guessed at.
std::variant<std::vector<HolidayEntry>, HolidaysProblem> ParseHolidays(std::string_view bytes);

std::variant<std::vector<HolidayEntry>, HolidaysProblem> ReadHolidaysFile(const std::string& path);

}  // namespace calsheet
