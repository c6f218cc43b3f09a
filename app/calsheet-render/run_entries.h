#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "calendar/holiday_entry.h"
#include "calendar/holiday_text.h"
#include "calendar/national_table.h"

namespace calsheet::render_tool {

// The entries a run starts from: the holidays file when one is given, else the national table's.
// A file's lines that mark no day as the table reads them are named on stderr; the run goes on.
std::variant<std::vector<HolidayEntry>, HolidaysProblem> RunEntries(
    const std::optional<std::string>& holidaysPath, NationalTable national);

}  // namespace calsheet::render_tool
