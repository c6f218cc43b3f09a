#pragma once

#include <span>
#include <string>

#include "app/holiday_formats/holiday_writer.h"
#include "calendar/holiday_listing.h"

namespace calsheet::fuzz {

// Writes `days` in `format` and reads the bytes back with a reader of that format (a CSV reader of
// its own, Qt's JSON reader, libical's parser): true when the same days, names, national
// and announced flags, in the same order, come back, and in the calendar each event's DTSTAMP is
// the source's stamp time.
bool ReadsBackTheSame(holiday_formats::ListingFormat format, std::span<const ListedHoliday> days,
                      const holiday_formats::ListingSource& source);

}  // namespace calsheet::fuzz
