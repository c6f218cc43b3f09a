// Arbitrary entries, custom holiday boxes and year/month texts through the insertion rules and
// the resolution of a month, then the listing of a year in every format, read back. Line 1 is the
// year, line 2 the month, line 3 the custom month, line 4 the custom day, the rest entries (each
// also inserted as a national entry).
#include <algorithm>
#include <iterator>

#include "app/holiday_formats/holiday_writer.h"
#include "calendar/holiday_line_check.h"
#include "calendar/holiday_list.h"
#include "calendar/holiday_listing.h"
#include "calendar/holiday_resolution.h"
#include "fuzz_input.h"
#include "tests/calendar/reference_resolution.h"
#include "tests/fuzz/holiday_formats_read_back.h"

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

  // Each input starts afresh, as the program does; the second resolution keeps what the first
  // stored, on both sides alike.
  GetKoyomi::StoredDays referenceDays;
  HolidayMemory memory;
  const HolidayFlags expected =
      reference::ResolveHolidays(referenceDays, list.Entries(), year, month);
  const HolidayFlags flags =
      ResolveHolidays(ReadHolidayFields(list.Entries()), memory, year, month);
  fuzz::Check(!flags[0]);
  fuzz::Check(flags == expected);
  const HolidayFlags again = ResolveHolidays(ReadHolidayFields(entries), memory, year, month);
  fuzz::Check(!again[0]);
  fuzz::Check(again == reference::ResolveHolidays(referenceDays, entries, year, month));

  // A leap year now and then; both tables in turn.
  const std::int32_t listedYear = 1996 + static_cast<std::int32_t>(size % 40);
  const NationalTable table = size % 2 == 0 ? NationalTable::Table : NationalTable::Law;
  std::vector<ListedHoliday> days;
  ForEachListedHoliday(entries, table, listedYear, listedYear, [&](const ListedHoliday& day) {
    days.push_back(day);
    return true;
  });
  const holiday_formats::ListingSource source{table, listedYear, listedYear, "0", 1767225600};
  using enum holiday_formats::ListingFormat;
  for (const holiday_formats::ListingFormat format : {Tsv, Csv, Json, Ics}) {
    fuzz::Check(fuzz::ReadsBackTheSame(format, days, source));
  }

  // The lines the warnings call silent mark nothing; the law would add its one-off days.
  std::vector<HolidayEntry> silent;
  std::ranges::copy_if(entries, std::back_inserter(silent), [](const HolidayEntry& entry) {
    return !MarksSomeDay(entry, NationalTable::Table);
  });
  fuzz::Check(ForEachListedHoliday(silent, NationalTable::Table, listedYear, listedYear + 1,
                                   [](const ListedHoliday&) { return false; }));
  return 0;
}
