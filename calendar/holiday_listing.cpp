#include "calendar/holiday_listing.h"

#include <array>

#include "calendar/holiday_fields.h"
#include "calendar/holiday_marks.h"
#include "calendar/numeric_value.h"

namespace calsheet {
namespace {

bool BreaksALine(char16_t unit) {
  return unit < u' ' || unit == u'\x7f' || unit == u'\u2028' || unit == u'\u2029';
}

}  // namespace

std::u16string CleanedName(std::u16string_view name) {
  std::u16string cleaned(name);
  for (char16_t& unit : cleaned) {
    if (BreaksALine(unit)) unit = u' ';
  }
  return cleaned;
}

bool ForEachListedHoliday(std::span<const HolidayEntry> entries, NationalTable table,
                          std::int32_t first, std::int32_t last, const ListedHolidaySink& sink) {
  HolidayFields holidays = ReadHolidayFields(entries, table);
  std::array<std::vector<std::u16string>, 32> names;
  for (std::int32_t year = first; year <= last; ++year) {
    // The texts the sheet's boxes would hold, so that the listing follows the sheets exactly.
    const std::u16string yearText = WholeNumberText(year, 4);
    // Each year's months are asked for in a row and never again: keep no year past its own.
    holidays.lawYears = law::LawYears(holidays.lawYears.Items());
    for (std::int32_t month = 1; month <= 12; ++month) {
      for (auto& dayNames : names) dayNames.clear();
      const auto add = [&](std::int32_t day, std::u16string_view name) {
        names[static_cast<std::size_t>(day)].push_back(CleanedName(name));
      };
      MarkHolidays(
          holidays, yearText, WholeNumberText(month, 2),
          [&](std::int32_t day, const law::LawDay& lawDay) { add(day, lawDay.name); },
          [&](std::int32_t day, const EntryFields& entry) {
            add(day, EntryCaption(entries[entry.position]));
          });
      for (std::int32_t day = 1; day < static_cast<std::int32_t>(names.size()); ++day) {
        auto& dayNames = names[static_cast<std::size_t>(day)];
        if (dayNames.empty()) continue;
        if (!sink(ListedHoliday{year, month, day, std::move(dayNames)})) return false;
        dayNames = {};
      }
    }
  }
  return true;
}

}  // namespace calsheet
