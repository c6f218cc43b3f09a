#pragma once

#include <cstdint>
#include <string_view>

#include "calendar/law_calendar.h"

// The names the government's published list of holidays gives the law's days, where they differ
// from the names the law itself uses.
namespace calsheet::law {

// The published name of a day of the law on year/month/day whose name under the law is
// `lawName`: the law's name unless a row of the published list's own names says otherwise.
std::u16string_view OfficialName(std::int32_t year, std::int32_t month, std::int32_t day,
                                 std::u16string_view lawName);

}  // namespace calsheet::law
