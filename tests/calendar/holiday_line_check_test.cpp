#include "calendar/holiday_line_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "calendar/holiday_listing.h"
#include "calendar/national_table.h"
#include "tests/calendar/test_text.h"

namespace calsheet {
namespace {

using calsheet::testing::Show;

struct LineCase {
  std::u16string_view entry;
  NationalTable table;
  bool marks;
  std::optional<std::u16string_view> unknownCode;
};

constexpr NationalTable T = NationalTable::Table;
constexpr NationalTable L = NationalTable::Law;

const LineCase LineCases[] = {
    {u"03/02  Doll festival", T, true, {}},
    {u"3/2  Doll festival", T, false, {}},  // day field "  "
    {u"02/29  leap day", T, true, {}},
    {u"02/30  x", T, false, {}},
    {u"04/31  x", T, false, {}},
    {u"12/31  x", T, true, {}},  // on a Sunday it marks January 1st
    {u"13/01  x", T, false, {}},
    {u"00/05  x", T, false, {}},
    {u"01/00  x", T, false, {}},
    {u"1.5/03  x", T, false, {}},
    {u"no date at all", T, false, {}},
    {u"03/SYN*春分の日", T, true, {}},
    {u"02/SYN*the vernal rule in February", T, true, {}},
    {u"10/2MO*体育の日", T, true, {}},
    {u"07/3MO*海の日", T, true, u"3MO"},  // read as 07/03
    {u"07/3MO*海の日", L, true, {}},      // the law's 海の日
    {u"07/3MO*marine", L, true, {}},      // the law's table knows 3MO
    {u"07/3MO*marine", T, true, u"3MO"},
    {u"01/4MO*fourth Monday", T, true, u"4MO"},  // read as 01/04
    {u"07/XYZ*y", T, false, u"XYZ"},
    {u"07/XYZ*y", L, false, u"XYZ"},
    {u"02/30 *建国記念の日", L, true, {}},  // the law places its holidays itself
    {u"02/30 *not the law's", L, false, {}},
    {u"05/04 *国民の休日", L, true, {}},
    {u"07/20  comment, not a rule", T, true, {}},
};

TEST(HolidayLineCheck, TellsWhichEntriesCanMarkADayAndWhichRulesTheTableLacks) {
  for (const LineCase& c : LineCases) {
    SCOPED_TRACE(Show(c.entry) + (c.table == L ? " under law" : " under table"));
    const HolidayEntry entry(c.entry);
    EXPECT_EQ(MarksSomeDay(entry, c.table), c.marks);
    EXPECT_EQ(UnknownRuleCode(entry, c.table), c.unknownCode);
  }
}

// The check answers without drawing; the listing of years that hold every case (leap years,
// Sundays on the 31st of December, the equinox days) is what the sheets do. The law marks its
// one-off days whatever the entries, so only days named after the entry count.
TEST(HolidayLineCheck, AgreesWithTheDaysTheEntryMarks) {
  for (const LineCase& c : LineCases) {
    SCOPED_TRACE(Show(c.entry));
    const std::vector<HolidayEntry> entries{HolidayEntry(c.entry)};
    const std::u16string caption(EntryCaption(c.entry));
    bool listed = false;
    ForEachListedHoliday(entries, c.table, 1996, 2030, [&](const ListedHoliday& day) {
      listed = std::ranges::find(day.names, caption) != day.names.end();
      return !listed;
    });
    EXPECT_EQ(MarksSomeDay(entries.front(), c.table), listed);
  }
}

TEST(HolidayLineCheck, WarnsByLineAndSaysNothingOfBlankLines) {
  const std::vector<HolidayEntry> entries{
      u"01/01  fine", u"", u" \t ", u"13/01  x", u"07/3MO*海の日", u"02/30  x", u"07/XYZ*y",
  };
  const std::vector<HolidayLineWarning> warnings = CheckHolidayLines(entries, T);
  ASSERT_EQ(warnings.size(), 4u);
  EXPECT_EQ(warnings[0].line, 4u);
  EXPECT_EQ(warnings[0].message, "\"13/01  x\" marks no day in any year");
  EXPECT_EQ(warnings[1].line, 5u);
  EXPECT_EQ(warnings[1].message,
            "\"07/3MO*海の日\": the built-in table has no rule \"3MO\"; read as 07/03");
  EXPECT_EQ(warnings[2].line, 6u);
  EXPECT_EQ(warnings[3].line, 7u);
  EXPECT_EQ(warnings[3].message,
            "\"07/XYZ*y\" marks no day in any year (the built-in table has no rule \"XYZ\")");

  // Under the law 07/3MO is the law's 海の日.
  const std::vector<HolidayLineWarning> law = CheckHolidayLines(entries, L);
  ASSERT_EQ(law.size(), 3u);
  EXPECT_EQ(law[1].line, 6u);
}

TEST(HolidayLineCheck, ALongLineIsShownByItsStart) {
  // 39 characters, then a character of two code units across the cut.
  const std::vector<HolidayEntry> entries{u"13/01  " + std::u16string(32, u'x') + u"\U0001F600" +
                                          std::u16string(1000, u'y')};
  const std::vector<HolidayLineWarning> warnings = CheckHolidayLines(entries, T);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].message,
            "\"13/01  " + std::string(32, 'x') + "...\" marks no day in any year");
}

TEST(HolidayLineCheck, AWarningIsOneLine) {
  const std::vector<HolidayEntry> entries{u"13/01  a\rb\u001B[31mc\u2028d"};
  const std::vector<HolidayLineWarning> warnings = CheckHolidayLines(entries, T);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].message, "\"13/01  a b [31mc d\" marks no day in any year");
}

TEST(HolidayLineCheck, TheNationalTablesThemselvesDrawNoWarning) {
  for (const NationalTable table : {T, L}) {
    EXPECT_TRUE(CheckHolidayLines(SortedNationalEntries(table), table).empty());
  }
}

}  // namespace
}  // namespace calsheet
