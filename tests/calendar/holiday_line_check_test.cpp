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
    {u"12/24  Christmas Eve", L, true, {}},
    {u"01/01 *元日", T, true, {}},
    {u"10/2MO  Sports", T, true, {}},
    {u"06/SYU  x", T, true, {}},     // a rule in another month
    {u"07/3MO  x", T, true, {}},     // not the rule form: a plain 3rd
    {u"05/00  x", T, false, {}},
    {u"05/XYZ x", T, false, {}},     // not the rule form: day field "XY"
    {u"01/.5  x", T, false, {}},
    {u"", T, false, {}},
    {u"03/02 Doll festival", T, true, {}},  // one blank: the day is still marked
    // The law says when its holidays fall, whatever the date fields hold.
    {u"99/99 *山の日", L, true, {}},
    {u"99/99 *山の日", T, false, {}},
    {u"99/99  山の日", L, false, {}},  // the law's name without the star
    // One-off days mark their own date of their own year, under either table.
    {u"2026/05/10  a Sunday", T, true, {}},
    {u"2027/05/06 *こどもの日", L, true, {}},  // the law's name, yet a day of its own
    {u"2028/02/29  leap", T, true, {}},
    {u"2027/02/29  common year", T, false, {}},
    {u"2027/13/01  x", T, false, {}},
    {u"0099/01/01  x", T, false, {}},
    {u"2027/5/6  x", T, false, {}},
    {u"2027/05/06 one blank", L, true, {}},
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

struct FindingCase {
  std::u16string_view line;
  NationalTable table;
  // Empty for a line that reads as it looks.
  std::string_view message;
  bool marks;
};

const FindingCase FindingCases[] = {
    // Slips that still mark their day, named by the comment.
    {u"03/02 Doll festival", T,
     "\"03/02 Doll festival\": write two blanks after the date; read as a comment", true},
    {u"03/03\tTab festival", T,
     "\"03/03 Tab festival\": write two blanks after the date; read as a comment", true},
    // Lines that mark no day, saying how to write them.
    {u" 05/01  x", T, "\" 05/01  x\": the line begins with a blank; write 05/01 at its start",
     false},
    // NumericValue passes over the tab, so this one happens to mark 05/01.
    {u"\t5/1  x", T, "\" 5/1  x\": the line begins with a blank; write 05/01 at its start", true},
    {u" 03/SYN*春分の日", T,
     "\" 03/SYN*春分の日\": the line begins with a blank; write 03/SYN at its start", false},
    {u"3/2  Doll festival", T, "\"3/2  Doll festival\": write 03/02", false},
    {u"12/5  x", T, "\"12/5  x\": write 12/05", true},  // the day field "5 " happens to read 5
    {u"13/01  x", T, "\"13/01  x\": there is no month 13", false},
    {u"00/05  x", T, "\"00/05  x\": there is no month 0", false},
    {u"13/SYN*x", T, "\"13/SYN*x\": there is no month 13", false},
    {u"02/30  x", T, "\"02/30  x\": February has no day 30", false},
    {u"04/31  x", T, "\"04/31  x\": April has no day 31", false},
    {u"01/00  x", T, "\"01/00  x\": January has no day 0", false},
    {u"02/30 *not the law's", L, "\"02/30 *not the law's\": February has no day 30", false},
    {u"99/99 *山の日", T, "\"99/99 *山の日\": there is no month 99", false},
    // Unknown rule codes, and the lines that fit no kind.
    {u"07/3MO*海の日", T, "\"07/3MO*海の日\": the built-in table has no rule \"3MO\"; read as 07/03",
     true},
    {u"07/XYZ*y", L, "\"07/XYZ*y\" marks no day in any year (the law's table has no rule \"XYZ\")",
     false},
    {u"no date at all", T, "\"no date at all\" marks no day in any year", false},
    {u"2001/03 notes", T, "\"2001/03 notes\" marks no day in any year", false},
    {u"1.5/03  x", T, "\"1.5/03  x\" marks no day in any year", false},
    // Lines that start as a one-off day and are none.
    {u"2027/5/6  x", T, "\"2027/5/6  x\": write 2027/05/06", false},
    {u"2027/05/6 *こどもの日", L, "\"2027/05/6 *こどもの日\": write 2027/05/06", false},
    {u"27/05/06  x", T, "\"27/05/06  x\": years run from 0100 to 9999", false},
    {u"0099/01/01  x", T, "\"0099/01/01  x\": years run from 0100 to 9999", false},
    {u"10000/01/01  x", T, "\"10000/01/01  x\": years run from 0100 to 9999", false},
    {u"2027/02/30  x", T, "\"2027/02/30  x\": February 2027 has no day 30", false},
    {u"2027/02/29  x", L, "\"2027/02/29  x\": February 2027 has no day 29", false},
    {u"2027/13/01  x", T, "\"2027/13/01  x\": there is no month 13", false},
    {u" 2027/05/06  x", T,
     "\" 2027/05/06  x\": the line begins with a blank; write 2027/05/06 at its start", true},
    {u"2027/05/06 company", T,
     "\"2027/05/06 company\": write two blanks after the date; read as a comment", true},
    {u"2027/05/06x", T, "\"2027/05/06x\" marks no day in any year", false},
    // Lines that need no word.
    {u"2027/05/06  company", T, "", true},
    {u"2024/02/29  leap", L, "", true},
    {u"0100/01/01  first", T, "", true},
    {u"9999/12/31 *大晦日", L, "", true},
    {u"2027/05/06", T, "", true},
    {u"03/02  Doll festival", T, "", true},
    {u"03/02  ", T, "", true},
    {u"02/29  leap day", T, "", true},
    {u"01/01 *元日", T, "", true},
    {u"03/SYN*春分の日", T, "", true},
    {u"07/3MO*海の日", L, "", true},
    {u"99/99 *山の日", L, "", true},
    {u"07/3MO  x", T, "", true},
};

TEST(HolidayLineCheck, SaysWhatIsWrongWithALineAndHowToWriteIt) {
  for (const FindingCase& c : FindingCases) {
    SCOPED_TRACE(Show(c.line) + (c.table == L ? " under law" : " under table"));
    const std::vector<HolidayEntry> entries{HolidayEntry(c.line)};
    const std::vector<HolidayFinding> findings = CheckHolidayLines(entries, c.table);
    EXPECT_EQ(MarksSomeDay(entries.front(), c.table), c.marks);
    if (c.message.empty()) {
      EXPECT_TRUE(findings.empty()) << findings.front().message;
      continue;
    }
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].line, 1u);
    EXPECT_EQ(findings[0].message, c.message);
    EXPECT_EQ(findings[0].finding.marksDay, c.marks);
    // The reason alone is what the message says after the quoted line.
    EXPECT_TRUE(c.message.ends_with(findings[0].finding.reason));
  }
}

TEST(HolidayLineCheck, NamesLinesByNumberAndSaysNothingOfBlankLines) {
  const std::vector<HolidayEntry> entries{
      u"01/01  fine", u"", u" \t ", u"13/01  x", u"07/3MO*海の日", u"02/30  x", u"07/XYZ*y",
  };
  const std::vector<HolidayFinding> findings = CheckHolidayLines(entries, T);
  ASSERT_EQ(findings.size(), 4u);
  EXPECT_EQ(findings[0].line, 4u);
  EXPECT_EQ(findings[0].message, "\"13/01  x\": there is no month 13");
  EXPECT_EQ(findings[1].line, 5u);
  EXPECT_EQ(findings[2].line, 6u);
  EXPECT_EQ(findings[3].line, 7u);
  EXPECT_EQ(findings[3].message,
            "\"07/XYZ*y\" marks no day in any year (the built-in table has no rule \"XYZ\")");

  // Under the law 07/3MO is the law's 海の日.
  const std::vector<HolidayFinding> law = CheckHolidayLines(entries, L);
  ASSERT_EQ(law.size(), 3u);
  EXPECT_EQ(law[1].line, 6u);
}

TEST(HolidayLineCheck, ALongLineIsShownByItsStart) {
  // 39 characters, then a character of two code units across the cut.
  const std::vector<HolidayEntry> entries{u"13/01  " + std::u16string(32, u'x') + u"\U0001F600" +
                                          std::u16string(100000, u'y')};
  const std::vector<HolidayFinding> findings = CheckHolidayLines(entries, T);
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings[0].message,
            "\"13/01  " + std::string(32, 'x') + "...\": there is no month 13");
}

TEST(HolidayLineCheck, AWarningIsOneLine) {
  // C0 and C1 controls, DEL and the separators all become blanks.
  const std::vector<HolidayEntry> entries{
      u"13/01  a\rb\u001B[31mc\u2028d\u0085e\u009B31mf\u007Fg\u0080h\u009Fi"};
  const std::vector<HolidayFinding> findings = CheckHolidayLines(entries, T);
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings[0].message, "\"13/01  a b [31mc d e 31mf g h i\": there is no month 13");
}

TEST(HolidayLineCheck, TheNationalTablesThemselvesDrawNoWarning) {
  for (const NationalTable table : {T, L}) {
    for (const HolidayEntry& entry : SortedNationalEntries(table)) {
      EXPECT_TRUE(MarksSomeDay(entry, table)) << Show(entry);
    }
    EXPECT_TRUE(CheckHolidayLines(SortedNationalEntries(table), table).empty());
  }
}

}  // namespace
}  // namespace calsheet
