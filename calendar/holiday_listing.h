#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "calendar/holiday_entry.h"
#include "calendar/law_calendar.h"
#include "calendar/national_table.h"

namespace calsheet {

// A day that a month sheet marks as a holiday, with what marks it: the law's name of the day
// first (under the law's table), then the caption of each other entry that marks it, in list
// order. The names are fit for one line of text (CleanedName).
struct ListedHoliday {
  std::int32_t year = 0;
  std::int32_t month = 0;
  std::int32_t day = 0;
  std::vector<std::u16string> names;
  // Marked by the national table itself: under the law by the law (its holidays, substitute and
  // in-between days, one-off days), under the built-in table by an entry equal to one of its rows.
  bool national = false;
  // Marked by the law in a year whose days are announced rather than worked out: a year of the
  // published list in effect, or else one of the years the law was checked against.
  bool announced = false;
};

// Gets each listed day; false stops the listing.
using ListedHolidaySink = std::function<bool(const ListedHoliday&)>;

// Which names the law's days are listed under: the law's own, or those of the government's
// published list (休日 for the days of rest that follow from the holidays, and so on).
enum class HolidayNames { Law, Official };

// The marked days of the sheets of years first..last (each in [100, 9999]), by date, worked out a
// year at a time so that a long range neither waits nor grows in memory. A day is listed where its
// sheet marks it: a Sunday holiday on its Monday, even in the next month. The listing remembers
// what a run of sheets over the same months would, from a fresh start: the equinox days it keeps
// carry from year to year. Under the law, `officialList` gives the days of the years it covers,
// under its own names whatever `names` says. False when the sink stopped it.
bool ForEachListedHoliday(std::span<const HolidayEntry> entries, NationalTable table,
                          std::int32_t first, std::int32_t last, const ListedHolidaySink& sink,
                          HolidayNames names = HolidayNames::Law,
                          std::shared_ptr<const law::OfficialList> officialList = nullptr);

// The marked days of one month's sheet (year in [100, 9999], month in [1, 12]) as a listing of
// its year alone lists them, without working out the months before it.
bool ForEachListedHolidayOfMonth(std::span<const HolidayEntry> entries, NationalTable table,
                                 std::int32_t year, std::int32_t month,
                                 const ListedHolidaySink& sink,
                                 HolidayNames names = HolidayNames::Law,
                                 std::shared_ptr<const law::OfficialList> officialList = nullptr);

// A name with every character that would break a line or a column of a listing (C0 and C1
// controls, DEL, the line and paragraph separators) made a blank. Only listings clean names: the
// sheets mark the same days whatever the names hold.
std::u16string CleanedName(std::u16string_view name);

}  // namespace calsheet
