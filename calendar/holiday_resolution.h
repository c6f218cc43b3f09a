#pragma once

#include <array>
#include <span>
#include <string_view>

#include "calendar/holiday_entry.h"
#include "calendar/holiday_rules.h"

namespace calsheet {

// Indexed by day of the month; index 0 is never set.
using HolidayFlags = std::array<bool, 32>;

// Precondition: yearText + "/" + monthText + "/01" forms a date under TryDateValue.
HolidayFlags ResolveHolidays(std::span<const HolidayEntry> entries, std::u16string_view yearText,
                             std::u16string_view monthText,
                             std::span<const HolidayRule> rules = TableRules());

}  // namespace calsheet
