#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/calsheet-render/options.h"
#include "calendar/date_service.h"

namespace calsheet::render_tool {

// A run that went through on the built-in table only because nothing chose a table, with the
// table's own entries, tells once that those are the holidays of about 2001, naming the first
// year it drew or listed outside 2000-2002; none when the table answers for every year of it.
std::optional<std::int32_t> TableNoteYear(const SheetRequest& request, Date today);
std::optional<std::int32_t> TableNoteYear(const PrintHolidays& request);

// The note's line, without the program's name.
std::string TableNote(std::int32_t year);

}  // namespace calsheet::render_tool
