#pragma once

#include "app/holiday_formats/holiday_writer.h"

namespace calsheet::holiday_formats {

// An iCalendar file (RFC 5545) made by libical a component at a time: the calendar's own lines,
// then an all-day, transparent event a day, then the calendar's end. An event's UID comes from
// its date and the table alone, so that importing again after a change of names updates the
// events instead of adding them twice.
class IcsWriter final : public HolidayWriter {
 public:
  explicit IcsWriter(ListingSource source) : source_(std::move(source)) {}
  std::string Begin() override;
  std::string Record(const ListedHoliday& day) override;
  std::string End() override;

 private:
  ListingSource source_;
  std::string end_;
};

// "20260922-law@calsheet": the same for the same day and table in every run.
std::string EventUid(const ListedHoliday& day, NationalTable table);
// "calsheet holidays: law 1948-2150", or one year alone.
std::string CalendarName(const ListingSource& source);

}  // namespace calsheet::holiday_formats
