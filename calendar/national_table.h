#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "calendar/holiday_entry.h"
#include "calendar/holiday_rules.h"

namespace calsheet {

// Which national holidays the lists start with and how their entries are read.
enum class NationalTable {
  // The built-in table of 15 entries, each a fixed date or a rule: the default.
  Table,
  // Today's law of 16 entries; an entry named after a holiday of the law stands for that holiday
  // as the law stood in the drawn year, and the rule code 3MO, the third Monday, is known.
  Law,
};

// "table" or "law".
std::optional<NationalTable> NationalTableNamed(std::u16string_view name);
// The name NationalTableNamed reads.
std::u16string_view NationalTableName(NationalTable table);

// The table's entries in the order the lists show them: sorted by code units.
std::vector<HolidayEntry> SortedNationalEntries(NationalTable table = NationalTable::Table);

// The rule codes that entries may use under the table.
std::span<const HolidayRule> RulesOf(NationalTable table);

}  // namespace calsheet
