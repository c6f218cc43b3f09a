#pragma once

#include <cstdint>
#include <string_view>

#include "calendar/date_service.h"

namespace calsheet {

// The date of the text "yearText/month/day", the numbers written in plain decimal: what an
// entry's fields name in the displayed year. Fields that are not whole numbers from 0 to 99999
// form no date, as their text would not.
DateValue DateOfFields(std::u16string_view yearText, double month, double day);

// The year box's number rounded half to even, saturated to 32 bits; it only feeds the equinox
// search.
std::int32_t YearNumber(std::u16string_view yearText);

}  // namespace calsheet
