#pragma once

#include "app/holiday_formats/holiday_writer.h"

namespace calsheet::holiday_formats {

// One JSON array, a record a line: {"date":"2026-09-22","names":["国民の休日"],"national":true}.
// Each record is made by Qt's JSON classes; only the brackets and commas between them are
// written here, so that the array can be written as the days come.
class JsonWriter final : public HolidayWriter {
 public:
  std::string Begin() override;
  std::string Record(const ListedHoliday& day) override;
  std::string End() override;

 private:
  bool wroteRecord_ = false;
};

}  // namespace calsheet::holiday_formats
