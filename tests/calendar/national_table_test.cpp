#include "calendar/national_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calendar/holiday_resolution.h"

namespace calsheet {
namespace {

TEST(SortedNationalEntries, OrderedByCodeUnitsAsTheListShowsThem) {
  const std::vector<HolidayEntry> entries = SortedNationalEntries();
  ASSERT_EQ(entries.size(), 15u);
  EXPECT_EQ(entries.front(), u"01/01 *元日");
  EXPECT_EQ(entries[9], u"09/15 *敬老の日");
  EXPECT_EQ(entries[10], u"09/SYU*秋分の日");
  EXPECT_EQ(entries.back(), u"12/23 *天皇誕生日");
  EXPECT_TRUE(std::is_sorted(entries.begin(), entries.end()));
}

TEST(SortedNationalEntries, TheLawsSixteenInListOrder) {
  const std::vector<HolidayEntry> entries = SortedNationalEntries(NationalTable::Law);
  ASSERT_EQ(entries.size(), 16u);
  EXPECT_EQ(entries[1], u"01/2MO*成人の日");
  EXPECT_EQ(entries[3], u"02/23 *天皇誕生日");
  EXPECT_EQ(entries[11], u"09/3MO*敬老の日");
  EXPECT_EQ(entries[12], u"09/SYU*秋分の日");
  EXPECT_TRUE(std::is_sorted(entries.begin(), entries.end()));
}

TEST(NationalTableNamed, TheTwoNamesOnly) {
  EXPECT_EQ(NationalTableNamed(u"table"), NationalTable::Table);
  EXPECT_EQ(NationalTableNamed(u"law"), NationalTable::Law);
  EXPECT_EQ(NationalTableNamed(u"Law"), std::nullopt);
  EXPECT_EQ(NationalTableNamed(u""), std::nullopt);
}

// The third Monday is a rule of the law's table only: under the built-in table 07/3MO reads as
// month 7, day 3, as it always has.
TEST(RulesOf, ThirdMondayIsKnownOnlyUnderTheLaw) {
  const std::vector<HolidayEntry> entries{u"07/3MO*x"};
  HolidayFlags table{};
  table[3] = true;  // 2026-07-03 is a Friday
  HolidayFlags law{};
  law[20] = true;  // the third Monday of July 2026
  EXPECT_EQ(ResolveHolidays(entries, u"2026", u"07", NationalTable::Table), table);
  EXPECT_EQ(ResolveHolidays(entries, u"2026", u"07", NationalTable::Law), law);
}

}  // namespace
}  // namespace calsheet
