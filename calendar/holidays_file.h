#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calendar/holiday_entry.h"
#include "calendar/holiday_line_check.h"
#include "calendar/holiday_text.h"
#include "calendar/national_table.h"

namespace calsheet {

// A holidays file as every part of the programs reads it: its entries, one a line, and the
// findings on the lines that need a word.
struct HolidaysFile {
  std::vector<HolidayEntry> entries;
  std::vector<HolidayFinding> findings;
  HolidaysEncoding encoding = HolidaysEncoding::Utf8;
};

// The bytes decoded and cut into lines (ParseHolidays), then each line looked at under the table.
// Text with lines of which none marks a day is some other text and refused, with its findings;
// an empty file, or blank lines alone, holds no holidays.
std::variant<HolidaysFile, HolidaysProblem> ReadHolidays(std::string_view bytes,
                                                         NationalTable table);

// The same from a file, read whole within TextFileBound (calendar/bounded_file.h), which the
// problem names.
std::variant<HolidaysFile, HolidaysProblem> ReadHolidaysFile(const std::string& path,
                                                             NationalTable table);

}  // namespace calsheet
