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

}  // namespace
}  // namespace calsheet
