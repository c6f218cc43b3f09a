#include "calendar/holiday_resolution.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/holiday_entry.h"
#include "calendar/holiday_memory.h"

namespace calsheet {
namespace {

using Entries = std::vector<HolidayEntry>;
using Days = std::vector<int>;

Entries NationalEntries() {
  return Entries(NationalHolidayTable.begin(), NationalHolidayTable.end());
}

Days MarkedDays(const HolidayFlags& flags) {
  Days days;
  for (int day = 0; day < static_cast<int>(flags.size()); ++day) {
    if (flags[day]) days.push_back(day);
  }
  return days;
}

// Resolution keeps equinox days between calls; every test starts from fresh memory, as the
// program does, and keeps it through its calls.
class HolidayResolutionTest : public ::testing::Test {
 protected:
  HolidayFlags Resolve(const Entries& entries, std::u16string_view year,
                       std::u16string_view month) {
    return ResolveHolidays(ReadHolidayFields(entries), memory, year, month);
  }

  HolidayMemory memory;
};

struct MonthCase {
  const char* name;
  friend void PrintTo(const MonthCase& c, std::ostream* os) { *os << c.name; }
  Entries entries;
  std::u16string year;
  std::u16string month;
  Days marked;
};

class ResolveHolidaysCases : public HolidayResolutionTest,
                             public ::testing::WithParamInterface<MonthCase> {};

TEST_P(ResolveHolidaysCases, MarksTheExpectedDays) {
  const MonthCase& c = GetParam();
  EXPECT_EQ(MarkedDays(Resolve(c.entries, c.year, c.month)), c.marked);
  // The result must not depend on the order of the entries.
  const Entries reversed(c.entries.rbegin(), c.entries.rend());
  EXPECT_EQ(MarkedDays(Resolve(reversed, c.year, c.month)), c.marked) << "reversed";
}

const auto CaseName = [](const auto& row) { return std::string(row.param.name); };

INSTANTIATE_TEST_SUITE_P(
    NationalTable, ResolveHolidaysCases,
    ::testing::Values(
        // 1 January 2023 is a Sunday: New Year's Day moves to the 2nd, the first Monday.
        MonthCase{"January2023", NationalEntries(), u"2023", u"01", {2, 9}},
        MonthCase{"January2024", NationalEntries(), u"2024", u"1", {1, 8}},
        MonthCase{"October2023", NationalEntries(), u"2023", u"10", {9}},
        MonthCase{"May2024", NationalEntries(), u"2024", u"05", {3, 4, 6}},
        MonthCase{"March2001", NationalEntries(), u"2001", u"03", {20}},
        // 23 September 2001 is a Sunday.
        MonthCase{"September2001", NationalEntries(), u"2001", u"09", {15, 24}},
        // 15 and 22 September 2024 are both Sundays.
        MonthCase{"September2024", NationalEntries(), u"2024", u"9", {16, 23}},
        MonthCase{"September2025", NationalEntries(), u"2025", u"9", {15, 23}},
        MonthCase{"March2025", NationalEntries(), u"2025", u"3", {20}},
        MonthCase{"February2024", NationalEntries(), u"2024", u"2", {12}},
        MonthCase{"April2024", NationalEntries(), u"2024", u"4", {29}},
        MonthCase{"June2024", NationalEntries(), u"2024", u"6", {}},
        MonthCase{"July2024", NationalEntries(), u"2024", u"7", {20}},
        MonthCase{"November2024", NationalEntries(), u"2024", u"11", {4, 23}},
        MonthCase{"December2024", NationalEntries(), u"2024", u"12", {23}},
        MonthCase{"YearWithLeadingZero", NationalEntries(), u"0999", u"1", {1, 14}},
        // Longer than any date text of a four-digit year: still the same year.
        MonthCase{"YearWithManyLeadingZeros",
                  NationalEntries(),
                  u"000000000000000000000000000000000000002024",
                  u"1",
                  {1, 8}}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    CustomEntries, ResolveHolidaysCases,
    ::testing::Values(
        // 31 December 2023 is a Sunday; only the month is compared, not the year.
        MonthCase{"SundayNewYearsEveMarksJanuaryFirst", {u"12/31  x"}, u"2023", u"1", {1}},
        MonthCase{"SundayNewYearsEveMarksNothingInDecember", {u"12/31  x"}, u"2023", u"12", {}},
        // 30 June 2024 is a Sunday.
        MonthCase{"SundayMovesIntoJuly", {u"06/30  x"}, u"2024", u"7", {1}},
        MonthCase{"SundayLeavesJune", {u"06/30  x"}, u"2024", u"6", {}},
        MonthCase{"LeapDayInLeapYear", {u"02/29  x"}, u"2024", u"2", {29}},
        MonthCase{"LeapDayInCommonYearFebruary", {u"02/29  x"}, u"2023", u"2", {}},
        MonthCase{"LeapDayInCommonYearMarch", {u"02/29  x"}, u"2023", u"3", {}},
        MonthCase{"NoSuchDay", {u"04/31  x", u"02/30  x"}, u"2024", u"4", {}},
        MonthCase{"ZeroMonthAndDay", {u"00/00  x"}, u"2024", u"1", {}},
        MonthCase{"LettersAsMonth", {u"ab/05  x"}, u"2024", u"5", {}},
        MonthCase{"NegativeMonth", {u"-01/05  x"}, u"2024", u"1", {}},
        MonthCase{"EmptyEntry", {u""}, u"2024", u"1", {}},
        MonthCase{"EmptyList", {}, u"2024", u"1", {}},
        MonthCase{"SameDayTwice", {u"05/06  x", u"05/06  y"}, u"2024", u"5", {6}},
        MonthCase{"CustomBesideNational",
                  [] {
                    Entries entries = NationalEntries();
                    entries.push_back(u"05/06  x");
                    entries.push_back(u"05/07  y");
                    return entries;
                  }(),
                  u"2024",
                  u"05",
                  {3, 4, 6, 7}},
        // The date text is written from the numbers, so blanks in the fields do not reach it.
        MonthCase{"BlanksInFields", {u" 5/ 3  x"}, u"2024", u"5", {3}},
        MonthCase{"OneDigitDay", {u"05/3"}, u"2024", u"5", {3}},
        MonthCase{"DayFieldMissing", {u"05"}, u"2024", u"5", {}},
        // 26 December 9999 is the last Sunday in range.
        MonthCase{"LastSundayInRange", {u"12/26  x"}, u"9999", u"12", {27}},
        MonthCase{"LastDayInRange", {u"12/31  x"}, u"9999", u"12", {31}},
        MonthCase{"FirstDayInRange", {u"01/01  x"}, u"100", u"1", {1}}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    Rules, ResolveHolidaysCases,
    ::testing::Values(
        // 1 June 2024 is a Saturday, so the first Monday is the 3rd.
        MonthCase{"SecondMondayOfAnyMonth", {u"06/2MO  x"}, u"2024", u"6", {10}},
        MonthCase{"SecondMondayWhenFirstIsMonday", {u"04/2MO*x"}, u"2024", u"4", {8}},
        // The rule takes the entry's month, not the equinox's own.
        MonthCase{"VernalDayInSeptember", {u"09/SYN*x"}, u"2001", u"9", {20}},
        MonthCase{"AutumnalDayInMarch", {u"03/SYU*x"}, u"2001", u"3", {23}},
        MonthCase{"EquinoxCodeIsCaseSensitive", {u"03/syn*x"}, u"2001", u"3", {}},
        // Read as a plain day 2, not as the second Monday (8 January 2001).
        MonthCase{"MondayCodeIsCaseSensitive", {u"01/2mo*x"}, u"2001", u"1", {2}},
        MonthCase{"RuleCodeNeedsAllThreeLetters", {u"03/SY"}, u"2001", u"3", {}},
        // No day of month 13 forms a date, so the search ends at day 15, which forms none either.
        MonthCase{"SecondMondayOfNoMonth", {u"13/2MO*x", u"00/2MO*x"}, u"2024", u"1", {}}),
    CaseName);

TEST_F(HolidayResolutionTest, DayZeroIsNeverMarked) {
  const Entries entries = {u"01/00  x", u"01/0", u"03/00  x", u"03/SYN*x"};
  // In 9999 the March search finds no crossing, so the vernal day is the fresh state's 0.
  for (const char16_t* year : {u"9999", u"2023", u"2024"}) {
    for (const char16_t* month : {u"1", u"3"}) {
      const HolidayFlags flags = Resolve(entries, year, month);
      EXPECT_FALSE(flags[0]);
      if (std::u16string_view(year) == u"9999") {
        EXPECT_EQ(MarkedDays(flags), Days{});
      }
    }
  }
}

TEST_F(HolidayResolutionTest, EveryNationalDayOf2024IsMarkedOnce) {
  // No two national days of 2024 land on the same day, and each marks its own month only.
  constexpr const char16_t* months[] = {u"1", u"2", u"3", u"4",  u"5",  u"6",
                                        u"7", u"8", u"9", u"10", u"11", u"12"};
  std::size_t total = 0;
  for (const char16_t* month : months) {
    const HolidayFlags flags = Resolve(NationalEntries(), u"2024", month);
    EXPECT_FALSE(flags[0]);
    total += MarkedDays(flags).size();
  }
  EXPECT_EQ(total, NationalHolidayTable.size());
}

// A year whose equinox lies outside the searched days uses the day kept from an earlier call.
TEST_F(HolidayResolutionTest, EquinoxWithoutCrossingUsesTheStoredDay) {
  const Entries vernal = {u"03/SYN*春分の日"};
  EXPECT_EQ(MarkedDays(Resolve(vernal, u"9999", u"3")), Days{});

  EXPECT_EQ(MarkedDays(Resolve(vernal, u"2002", u"3")), Days{21});
  // 21 March 9999 is a Sunday.
  EXPECT_EQ(MarkedDays(Resolve(vernal, u"9999", u"3")), Days{22});
  EXPECT_EQ(memory.equinoxes.VernalEquinoxDay(9999), 21);
  // Another memory has stored nothing: a second window or run starts afresh.
  HolidayMemory other;
  EXPECT_EQ(MarkedDays(ResolveHolidays(ReadHolidayFields(vernal), other, u"9999", u"3")), Days{});
}

TEST_F(HolidayResolutionTest, EquinoxesAreComputedForEveryCall) {
  const Entries entries = {u"03/SYN*春分の日", u"09/SYU*秋分の日"};
  EXPECT_EQ(MarkedDays(Resolve(entries, u"2002", u"3")), Days{21});
  EXPECT_EQ(MarkedDays(Resolve(entries, u"2012", u"3")), Days{20});
  EXPECT_EQ(MarkedDays(Resolve(entries, u"2012", u"9")), Days{22});
  // After a year that finds none, the next year's own days are used again.
  Resolve(entries, u"7000", u"9");
  EXPECT_EQ(MarkedDays(Resolve(entries, u"2001", u"9")), Days{24});
}

}  // namespace
}  // namespace calsheet
