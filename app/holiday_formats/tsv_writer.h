#pragma once

#include "app/holiday_formats/holiday_writer.h"

namespace calsheet::holiday_formats {

// "YYYY-MM-DD<TAB>names" a line, LF.
class TsvWriter final : public HolidayWriter {
 public:
  std::string Record(const ListedHoliday& day) override;
};

}  // namespace calsheet::holiday_formats
