#pragma once

#include <span>
#include <string_view>

#include "calendar/get_koyomi.h"
#include "calendar/holiday_entry.h"
#include "calendar/holiday_resolution.h"

// Resolution done the long way, as the rules are written: every entry's date is written as a text
// "yearText/month/day" and read back with TryDateValue. The product resolves from fields read once;
// tests and the holidays fuzzer hold it against this. The equinox days come from `equinoxes`, so
// that the reference keeps them as the product's memory does when both see the same months.
namespace calsheet::reference {

HolidayFlags ResolveHolidays(GetKoyomi::StoredDays& equinoxes,
                             std::span<const HolidayEntry> entries, std::u16string_view yearText,
                             std::u16string_view monthText);

}  // namespace calsheet::reference
