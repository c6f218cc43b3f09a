// Arbitrary entries, custom holiday boxes and year/month texts through the insertion rules and
// the resolution of a month. Line 1 is the year, line 2 the month, line 3 the custom month, line 4
// the custom day, the rest entries (each also inserted as a national entry).
#include <algorithm>

#include "calendar/holiday_list.h"
#include "calendar/holiday_resolution.h"
#include "fuzz_input.h"
#include "tests/calendar/reference_resolution.h"

using namespace calsheet;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::u16string> lines = fuzz::Lines(fuzz::Text(data, size));
  lines.resize(std::max<std::size_t>(lines.size(), 4));
  const std::u16string& year = lines[0];
  const std::u16string& month = lines[1];
  const std::vector<HolidayEntry> entries(lines.begin() + 4, lines.end());

  MemoryHolidayList list;
  for (const HolidayEntry& entry : entries) {
    InsertNationalHoliday(list, entry);
    InsertCustomHoliday(list, lines[2], lines[3], entry);
  }
  fuzz::Check(std::is_sorted(list.Entries().begin(), list.Entries().end(),
                             [](const auto& a, const auto& b) { return OrdinalLess(a, b); }));

  // The reference runs first: both ask the equinox module for the same years in the same order.
  const HolidayFlags expected = reference::ResolveHolidays(list.Entries(), year, month);
  HolidayFields holidays = ReadHolidayFields(list.Entries());
  const HolidayFlags flags = ResolveHolidays(holidays, year, month);
  fuzz::Check(!flags[0]);
  fuzz::Check(flags == expected);
  const HolidayFlags again = ResolveHolidays(entries, year, month);
  fuzz::Check(!again[0]);
  fuzz::Check(again == reference::ResolveHolidays(entries, year, month));
  return 0;
}
