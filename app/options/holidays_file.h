#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calendar/holiday_entry.h"
#include "calendar/holiday_text.h"
#include "calendar/national_table.h"

namespace calsheet::options {

// A holidays file named on the command line, read as both programs read it: the file's lines that
// mark no day as `table` reads them are named on stderr ("PROGRAM: PATH:LINE: ..."), and the
// program goes on.
std::variant<std::vector<HolidayEntry>, HolidaysProblem> ReadHolidaysFileWithWarnings(
    std::string_view program, const std::string& path, NationalTable table);

}  // namespace calsheet::options
