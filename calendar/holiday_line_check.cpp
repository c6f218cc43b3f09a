#include "calendar/holiday_line_check.h"

#include <array>
#include <span>

#include "calendar/holiday_fields.h"

namespace calsheet {
namespace {

// The longest each month gets: February's in a leap year.
constexpr std::array<std::int32_t, 12> LongestMonth{31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

}  // namespace

bool MarksSomeDay(const HolidayEntry& entry, NationalTable table) {
  const HolidayFields fields = ReadHolidayFields(std::span(&entry, 1), table);
  if (fields.lawItems.any()) return true;
  const EntryFields& read = fields.entries.front();
  if (read.month < 1 || read.month > 12) return false;
  // Every rule finds a day of whatever month it is given.
  if (read.rule != nullptr) return true;
  return read.day >= 1 && read.day <= LongestMonth[static_cast<std::size_t>(read.month - 1)];
}

}  // namespace calsheet
