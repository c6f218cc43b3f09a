#pragma once

#include <array>
#include <span>
#include <string_view>

#include "calendar/holiday_entry.h"
#include "calendar/holiday_fields.h"
#include "calendar/holiday_memory.h"
#include "calendar/national_table.h"

namespace calsheet {

// Indexed by day of the month; index 0 is never set.
using HolidayFlags = std::array<bool, 32>;

// The holidays of the displayed month. Precondition: yearText + "/" + monthText + "/01" forms a
// date under TryDateValue; any other texts mark nothing and do no harm. What the month's
// resolution finds stays in `memory` for the next.
HolidayFlags ResolveHolidays(const HolidayFields& holidays, HolidayMemory& memory,
                             std::u16string_view yearText, std::u16string_view monthText);

// Reads the entries first and remembers nothing: for a single drawing.
HolidayFlags ResolveHolidays(std::span<const HolidayEntry> entries, std::u16string_view yearText,
                             std::u16string_view monthText,
                             NationalTable table = NationalTable::Table);

}  // namespace calsheet
