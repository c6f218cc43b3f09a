#pragma once

#include <cstdint>
#include <vector>

#include "calendar/law_calendar.h"

namespace calsheet::law {

// HolidaysOfYear without the cache: works the year out from the law's rows each time.
std::vector<LawDay> ComputeHolidaysOfYear(std::int32_t year, ItemSet items);

}  // namespace calsheet::law
