#include "calendar/holiday_listing.h"

#include <array>

#include "calendar/holiday_fields.h"
#include "calendar/holiday_marks.h"
#include "calendar/numeric_value.h"

namespace calsheet {

std::vector<ListedHoliday> ListHolidays(std::span<const HolidayEntry> entries, NationalTable table,
                                        std::int32_t first, std::int32_t last) {
  HolidayFields holidays = ReadHolidayFields(entries, table);
  std::vector<ListedHoliday> listed;
  for (std::int32_t year = first; year <= last; ++year) {
    // The texts the sheet's boxes would hold, so that the listing follows the sheets exactly.
    const std::u16string yearText = WholeNumberText(year, 4);
    for (std::int32_t month = 1; month <= 12; ++month) {
      std::array<std::u16string, 32> names;
      std::array<bool, 32> marked{};
      const auto add = [&](std::int32_t day, std::u16string_view name) {
        const auto index = static_cast<std::size_t>(day);
        if (marked[index]) names[index] += u"; ";
        names[index] += name;
        marked[index] = true;
      };
      MarkHolidays(
          holidays, yearText, WholeNumberText(month, 2),
          [&](std::int32_t day, const law::LawDay& lawDay) { add(day, lawDay.name); },
          [&](std::int32_t day, const EntryFields& entry) {
            add(day, EntryCaption(entries[entry.position]));
          });
      for (std::int32_t day = 1; day < static_cast<std::int32_t>(names.size()); ++day) {
        if (!marked[static_cast<std::size_t>(day)]) continue;
        listed.push_back({year, month, day, std::move(names[static_cast<std::size_t>(day)])});
      }
    }
  }
  return listed;
}

}  // namespace calsheet
