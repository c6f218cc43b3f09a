#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calendar/holidays_file.h"
#include "calendar/national_table.h"

namespace calsheet::options {

// A holidays file named on the command line, read as both programs read it: how a file that is
// not UTF-8 was read ("PROGRAM: PATH: read as Shift_JIS (CP932)") and the findings on its lines
// under `table` are named on stderr ("PROGRAM: PATH:LINE: ..."), also those of a file that is
// refused, and the program goes on.
std::variant<HolidaysFile, HolidaysProblem> ReadHolidaysFileWithWarnings(std::string_view program,
                                                                         const std::string& path,
                                                                         NationalTable table);

}  // namespace calsheet::options
