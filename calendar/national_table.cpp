#include "calendar/national_table.h"

#include <algorithm>

#include "calendar/holiday_list.h"
#include "calendar/law_calendar.h"

namespace calsheet {

std::optional<NationalTable> NationalTableNamed(std::u16string_view name) {
  if (name == u"table") return NationalTable::Table;
  if (name == u"law") return NationalTable::Law;
  return std::nullopt;
}

std::u16string_view NationalTableName(NationalTable table) {
  return table == NationalTable::Law ? u"law" : u"table";
}

std::vector<HolidayEntry> SortedNationalEntries(NationalTable table) {
  std::vector<HolidayEntry> entries;
  if (table == NationalTable::Law) {
    entries.assign(law::LawNationalEntries.begin(), law::LawNationalEntries.end());
  } else {
    entries.assign(NationalHolidayTable.begin(), NationalHolidayTable.end());
  }
  std::stable_sort(entries.begin(), entries.end(), OrdinalLess);
  return entries;
}

std::span<const HolidayRule> RulesOf(NationalTable table) {
  return table == NationalTable::Law ? LawRules() : TableRules();
}

}  // namespace calsheet
