#include "calendar/holiday_fields.h"

#include <cmath>

namespace calsheet {
namespace {

std::int32_t WholeField(double value) {
  if (!(value >= 0 && value <= 99999) || value != std::floor(value)) return -1;
  return static_cast<std::int32_t>(value);
}

}  // namespace

HolidayFields ReadHolidayFields(std::span<const HolidayEntry> entries,
                                std::span<const HolidayRule> rules) {
  HolidayFields fields;
  fields.entries.reserve(entries.size());
  for (const HolidayEntry& entry : entries) {
    EntryFields& read = fields.entries.emplace_back();
    read.month = WholeField(EntryMonthNumber(entry));
    read.day = WholeField(EntryDayNumber(entry));
    read.rule = FindRule(rules, EntryRuleCode(entry));
    if (read.rule != nullptr && read.rule->needsEquinoxes) fields.needsEquinoxes = true;
  }
  return fields;
}

}  // namespace calsheet
