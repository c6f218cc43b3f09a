#pragma once

#include <array>
#include <span>
#include <string_view>

#include "calendar/holiday_entry.h"
#include "calendar/holiday_fields.h"
#include "calendar/national_table.h"

namespace calsheet {

// Indexed by day of the month; index 0 is never set.
using HolidayFlags = std::array<bool, 32>;

// The holidays of the displayed month. Precondition: yearText + "/" + monthText + "/01" forms a
// date under TryDateValue; any other texts mark nothing and do no harm.
HolidayFlags ResolveHolidays(HolidayFields& holidays, std::u16string_view yearText,
                             std::u16string_view monthText);
// The same with fields read for this month alone.
inline HolidayFlags ResolveHolidays(HolidayFields&& holidays, std::u16string_view yearText,
                                    std::u16string_view monthText) {
  return ResolveHolidays(holidays, yearText, monthText);
}

// Reads the entries first: for a single drawing, or a list that changes at every call.
HolidayFlags ResolveHolidays(std::span<const HolidayEntry> entries, std::u16string_view yearText,
                             std::u16string_view monthText,
                             NationalTable table = NationalTable::Table);

}  // namespace calsheet
