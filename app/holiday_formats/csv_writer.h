#pragma once

#include "app/holiday_formats/holiday_writer.h"

namespace calsheet::holiday_formats {

// RFC 4180: CRLF line ends, a header line "date,names,national", a field quoted when it holds a
// comma, a quote or a line end, its quotes doubled.
class CsvWriter final : public HolidayWriter {
 public:
  std::string Begin() override;
  std::string Record(const ListedHoliday& day) override;
};

// The field as RFC 4180 writes it.
std::string CsvField(std::string_view text);

}  // namespace calsheet::holiday_formats
