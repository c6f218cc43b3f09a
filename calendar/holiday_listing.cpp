#include "calendar/holiday_listing.h"

#include <algorithm>
#include <array>
#include <utility>

#include "calendar/holiday_fields.h"
#include "calendar/holiday_marks.h"
#include "calendar/holiday_memory.h"
#include "calendar/law_official_names.h"
#include "calendar/numeric_value.h"

namespace calsheet {
namespace {

bool BreaksALine(char16_t unit) {
  // C1 controls too: U+0085 ends a line for some readers, U+009B starts a terminal sequence.
  return unit < u' ' || (unit >= u'\x7f' && unit <= u'\x9f') || unit == u'\u2028' ||
         unit == u'\u2029';
}

bool IsTableRow(std::u16string_view entry) {
  return std::ranges::find(NationalHolidayTable, entry) != NationalHolidayTable.end();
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
                          std::int32_t first, std::int32_t last, const ListedHolidaySink& sink,
                          HolidayNames names,
                          std::shared_ptr<const law::OfficialList> officialList) {
  const HolidayFields holidays = ReadHolidayFields(entries, table, std::move(officialList));
  HolidayMemory memory;
  // Under the built-in table an entry is the table's own when it equals one of the table's rows.
  std::vector<bool> tableRow(entries.size());
  if (table == NationalTable::Table) {
    for (std::size_t i = 0; i < entries.size(); ++i) tableRow[i] = IsTableRow(entries[i]);
  }
  std::array<ListedHoliday, 32> days;
  for (std::int32_t year = first; year <= last; ++year) {
    // The texts the sheet's boxes would hold, so that the listing follows the sheets exactly.
    const std::u16string yearText = WholeNumberText(year, 4);
    // Each year's months are asked for in a row and never again: keep no year past its own.
    memory.lawYears = law::LawYears(holidays.lawItems, holidays.officialList);
    for (std::int32_t month = 1; month <= 12; ++month) {
      for (std::size_t day = 0; day < days.size(); ++day) {
        days[day].names.clear();
        days[day].national = false;
        days[day].announced = false;
      }
      MarkHolidays(
          holidays, memory, yearText, WholeNumberText(month, 2),
          [&](std::int32_t day, const law::LawDay& lawDay) {
            ListedHoliday& listed = days[static_cast<std::size_t>(day)];
            const bool renamed =
                names == HolidayNames::Official && lawDay.source != law::DaySource::Published;
            listed.names.push_back(CleanedName(
                renamed ? law::OfficialName(year, month, day, lawDay.name) : lawDay.name));
            listed.national = true;
            listed.announced = lawDay.source != law::DaySource::Computed;
          },
          [&](std::int32_t day, const EntryFields& entry) {
            ListedHoliday& listed = days[static_cast<std::size_t>(day)];
            listed.names.push_back(CleanedName(EntryCaption(entries[entry.position])));
            if (tableRow[entry.position]) listed.national = true;
          });
      for (std::int32_t day = 1; day < static_cast<std::int32_t>(days.size()); ++day) {
        ListedHoliday& listed = days[static_cast<std::size_t>(day)];
        if (listed.names.empty()) continue;
        listed.year = year;
        listed.month = month;
        listed.day = day;
        if (!sink(listed)) return false;
      }
    }
  }
  return true;
}

}  // namespace calsheet
