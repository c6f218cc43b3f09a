#include "calendar/holiday_fields.h"

#include <cmath>
#include <utility>

namespace calsheet {
namespace {

std::int32_t WholeField(double value) {
  if (!(value >= 0 && value <= 99999) || value != std::floor(value)) return -1;
  return static_cast<std::int32_t>(value);
}

}  // namespace

HolidayFields ReadHolidayFields(std::span<const HolidayEntry> entries, NationalTable table,
                                std::shared_ptr<const law::OfficialList> officialList) {
  HolidayFields fields;
  fields.table = table;
  if (table == NationalTable::Law) fields.officialList = std::move(officialList);
  const std::span<const HolidayRule> rules = RulesOf(table);
  fields.entries.reserve(entries.size());
  for (std::size_t position = 0; position < entries.size(); ++position) {
    const HolidayEntry& entry = entries[position];
    // A one-off day is the user's own, even when its name is one the law knows.
    if (const auto date = EntryOneOffDate(entry)) {
      fields.entries.push_back({.month = date->month,
                                .day = date->day,
                                .year = date->year,
                                .position = static_cast<std::uint32_t>(position)});
      continue;
    }
    if (table == NationalTable::Law) {
      // Its date fields are not read: the law says when the holiday falls in each year.
      const auto name = EntryNationalName(entry);
      if (const auto item = name ? law::ItemNamed(*name) : std::nullopt) {
        fields.lawItems.set(law::ItemIndex(*item));
        continue;
      }
    }
    EntryFields& read = fields.entries.emplace_back();
    read.month = WholeField(EntryMonthNumber(entry));
    read.day = WholeField(EntryDayNumber(entry));
    read.rule = FindRule(rules, EntryRuleCode(entry));
    read.position = static_cast<std::uint32_t>(position);
    if (read.rule != nullptr && read.rule->needsEquinoxes) fields.needsEquinoxes = true;
  }
  return fields;
}

}  // namespace calsheet
