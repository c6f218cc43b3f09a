#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "calendar/holiday_entry.h"
#include "calendar/holiday_rules.h"

namespace calsheet {

// An entry's fields as resolution reads them. A field that is not a whole number from 0 to 99999
// would write a date text that no date can be formed from, so it is kept as -1.
struct EntryFields {
  std::int32_t month = -1;  // [0, 99999] or -1
  std::int32_t day = -1;    // [0, 99999] or -1
  const HolidayRule* rule = nullptr;
};

// The list of holidays in effect, read once when it changes rather than at every drawing.
struct HolidayFields {
  std::vector<EntryFields> entries;
  // Some entry's rule reads the equinox days; the equinox module is then asked at every
  // resolution, whatever the month, since the days it keeps decide later years' answers.
  bool needsEquinoxes = false;
};

HolidayFields ReadHolidayFields(std::span<const HolidayEntry> entries,
                                std::span<const HolidayRule> rules = TableRules());

}  // namespace calsheet
