#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/holiday_listing.h"
#include "calendar/national_table.h"

namespace calsheet::holiday_formats {

enum class ListingFormat { Tsv, Csv, Json, Ics };

// "tsv", "csv", "json" or "ics".
std::optional<ListingFormat> ListingFormatNamed(std::u16string_view name);

// What a calendar file says about itself.
struct ListingSource {
  NationalTable table = NationalTable::Table;
  std::int32_t first = 0;
  std::int32_t last = 0;
  std::string version;         // of the program, for the calendar's PRODID
  std::int64_t stampTime = 0;  // seconds since 1970-01-01 UTC, for each event's DTSTAMP
};

// Writes a listing as it goes: Begin once, Record for each day by date, End once; each returns
// the bytes to write next, so that no more than one day is held at a time.
class HolidayWriter {
 public:
  virtual ~HolidayWriter() = default;
  virtual std::string Begin() { return {}; }
  virtual std::string Record(const ListedHoliday& day) = 0;
  virtual std::string End() { return {}; }
};

std::unique_ptr<HolidayWriter> MakeHolidayWriter(ListingFormat format, const ListingSource& source);

// "YYYY-MM-DD".
std::string DateText(const ListedHoliday& day);
// The names in UTF-8, joined by "; ".
std::string JoinedNames(const ListedHoliday& day);

}  // namespace calsheet::holiday_formats
