#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "calendar/holiday_entry.h"
#include "calendar/holiday_rules.h"
#include "calendar/law_calendar.h"
#include "calendar/national_table.h"

namespace calsheet {

// The year of an entry that marks its day in every year.
inline constexpr std::int32_t EveryYear = -1;

// An entry's fields as resolution reads them. A field that is not a whole number from 0 to 99999
// would write a date text that no date can be formed from, so it is kept as -1.
struct EntryFields {
  std::int32_t month = -1;  // [0, 99999] or -1
  std::int32_t day = -1;    // [0, 99999] or -1
  // A one-off day's year as written, [0, 9999]: it marks that day of that year alone, never
  // moved from a Sunday, and has no rule.
  std::int32_t year = EveryYear;
  const HolidayRule* rule = nullptr;
  std::uint32_t position = 0;  // in the list the entries were read from
};

// The list of holidays in effect, read once when it changes rather than at every drawing.
struct HolidayFields {
  NationalTable table = NationalTable::Table;
  // Entries resolved by their fields: under the law's table, all but those naming a holiday of
  // the law, whose items are `lawItems`.
  std::vector<EntryFields> entries;
  law::ItemSet lawItems;
  // Under the law's table, the government's published list for the years it covers.
  std::shared_ptr<const law::OfficialList> officialList;
  // Some entry's rule reads the equinox days; the equinox module is then asked at every
  // resolution, whatever the month, since the days it stores decide later years' answers.
  bool needsEquinoxes = false;
};

HolidayFields ReadHolidayFields(std::span<const HolidayEntry> entries,
                                NationalTable table = NationalTable::Table,
                                std::shared_ptr<const law::OfficialList> officialList = nullptr);

}  // namespace calsheet
