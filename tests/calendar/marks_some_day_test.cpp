#include <gtest/gtest.h>

#include "calendar/holiday_line_check.h"
#include "calendar/text_encoding.h"

namespace calsheet {
namespace {

TEST(MarksSomeDay, ReadsTheLineAsTheSheetsDo) {
  struct Case {
    const char* name;
    HolidayEntry entry;
    bool underTable;
    bool underLaw;
  };
  const Case cases[] = {
      {"custom date", u"12/24  Christmas Eve", true, true},
      {"national fixed date", u"01/01 *元日", true, true},
      {"leap day, in leap years only", u"02/29  Leap", true, true},
      {"equinox rule", u"03/SYN*春分の日", true, true},
      {"second Monday", u"10/2MO  Sports", true, true},
      {"rule in another month", u"06/SYU  x", true, true},
      {"third Monday, a plain 3rd under the table", u"07/3MO  x", true, true},
      {"a day no February has", u"02/30  x", false, false},
      {"day 31 of a 30-day month", u"04/31  x", false, false},
      {"month 13", u"13/01  x", false, false},
      {"month 0", u"00/10  x", false, false},
      {"day 0", u"05/00  x", false, false},
      {"one-digit month moves the day", u"3/2  Doll festival", false, false},
      {"unknown rule reads as day 0", u"05/XYZ x", false, false},
      {"half a day", u"01/.5  x", false, false},
      {"prose", u"calendar notes", false, false},
      {"empty", u"", false, false},
      // The law says when its holidays fall, whatever the date fields hold.
      {"holiday of the law", u"99/99 *山の日", false, true},
      {"law's name without the star", u"99/99  山の日", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MarksSomeDay(c.entry, NationalTable::Table), c.underTable);
    EXPECT_EQ(MarksSomeDay(c.entry, NationalTable::Law), c.underLaw);
  }
}

TEST(MarksSomeDay, EveryNationalEntryMarksADayUnderItsTable) {
  for (const NationalTable table : {NationalTable::Table, NationalTable::Law}) {
    for (const HolidayEntry& entry : SortedNationalEntries(table)) {
      EXPECT_TRUE(MarksSomeDay(entry, table)) << Utf16ToUtf8(entry);
    }
  }
}

TEST(CheckHolidayLines, NamesEachLineThatMarksNoDay) {
  const std::vector<HolidayEntry> entries{u"01/01  New Year", u"",          u"02/30  never",
                                          u"  ",              u"3/2  Doll", u"07/07  Tanabata"};
  const auto warnings = CheckHolidayLines(entries, NationalTable::Table);
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_EQ(warnings[0].line, 3u);
  EXPECT_EQ(warnings[0].message, "\"02/30  never\" marks no day in any year");
  EXPECT_EQ(warnings[1].line, 5u);
  EXPECT_TRUE(CheckHolidayLines(SortedNationalEntries(NationalTable::Law), NationalTable::Law)
                  .empty());
}

TEST(CheckHolidayLines, ShowsALongLineByItsStart) {
  const HolidayEntry line = u"13/01  " + std::u16string(100000, u'x');
  const auto warnings = CheckHolidayLines({&line, 1}, NationalTable::Table);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_LT(warnings[0].message.size(), 100u);
  EXPECT_EQ(warnings[0].message.rfind("\"13/01  xxx", 0), 0u);
}

}  // namespace
}  // namespace calsheet
