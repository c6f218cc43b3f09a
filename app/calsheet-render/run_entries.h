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
// The findings on a file's lines under the table are named on stderr; the run goes on, unless the
// file marks no day at all.
std::variant<std::vector<HolidayEntry>, HolidaysProblem> RunEntries(
    const std::optional<std::string>& holidaysPath, NationalTable national);

}  // namespace calsheet::render_tool
