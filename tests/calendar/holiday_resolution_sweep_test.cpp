// Resolution from fields read once must give what the long way gives for every text, the odd ones
// included: blanks, signs, exponents, halves and fields past the end of an entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/holiday_resolution.h"
#include "calendar/numeric_value.h"
#include "calendar/text_encoding.h"
#include "tests/calendar/reference_resolution.h"

namespace calsheet {
namespace {

std::string Marked(const HolidayFlags& flags) {
  std::string days;
  for (std::size_t day = 0; day < flags.size(); ++day) {
    if (flags[day]) days += std::to_string(day) + " ";
  }
  return days;
}

// Each way keeps its own equinox days through a test, and both see the same months in order.
class ResolveHolidaysSweep : public ::testing::Test {
 protected:
  void ExpectSameAsReference(const std::vector<HolidayEntry>& entries, std::u16string_view year,
                             std::u16string_view month) {
    const HolidayFlags expected = reference::ResolveHolidays(referenceDays_, entries, year, month);
    const HolidayFlags fast = ResolveHolidays(ReadHolidayFields(entries), memory_, year, month);
    if (fast != expected) {
      ADD_FAILURE() << "year \"" << Utf16ToUtf8(year) << "\" month \"" << Utf16ToUtf8(month)
                    << "\": " << Marked(fast) << "instead of " << Marked(expected);
    }
  }

 private:
  GetKoyomi::StoredDays referenceDays_;
  HolidayMemory memory_;
};

const std::vector<HolidayEntry> National(NationalHolidayTable.begin(), NationalHolidayTable.end());

// Entries of every shape the insertion rules and a holidays file can make, and some they cannot.
const std::vector<HolidayEntry> Odd{
    u"00/00  zero",
    u"-1/05  minus",
    u"12/31  year end",
    u"06/30  into July",
    u"02/29  leap",
    u"ab/cd  words",
    u"01/2MO",
    u"03/SYN*",
    u"09/SYU",
    u"1e/1e  exp",
    u"01/0.5  half",
    u"1./5.  points",
    u"+1/+1  plus",
    u" 1/ 2  blanks",
    u"",
    u"0",
    u"1",
    u"12/3 *short",
    u"07/3MO*third",
    u"04/31  none",
    u"13/01  month",
    u"05/05",
    u"10/2MO*体育の日",
    u"02/2MO*x",
    u"1\t/\n3  tab",
    u"-0/-0  nz",
    u"9e9/9e9  big",
    u"01/32  day",
    u"11/2M",
    u"12/2MO*dec",
};

TEST_F(ResolveHolidaysSweep, EveryMonthOfTwoCenturiesWithTheNationalTable) {
  for (int year = 1900; year <= 2100; ++year) {
    const std::u16string yearText = WholeNumberText(year, 4);
    for (int month = 1; month <= 12; ++month) {
      ExpectSameAsReference(National, yearText, WholeNumberText(month, 2));
      ExpectSameAsReference(Odd, yearText, WholeNumberText(month, 1));
    }
  }
}

TEST_F(ResolveHolidaysSweep, OddYearAndMonthTexts) {
  const std::u16string years[] = {
      u"2024",    u"0100",    u"100",      u"99",    u"9999",  u"10000",  u"",      u"2024.5",
      u"+2024",   u" 2024",   u"2e3",      u"abc",   u"02024", u"1e400",  u"-2024", u"2023",
      u"0002023", u"2 0 2 4", u"2.0245e3", u"2024x", u"2e",    u"\t99\n", u"-0"};
  const std::u16string months[] = {u"1",   u"01",  u"03", u"0", u"13", u"-1", u"3.0", u" 3",
                                   u"2.5", u"1e1", u"",   u"x", u"12", u"9",  u"+6",  u"6e0"};
  for (const std::u16string& year : years) {
    for (const std::u16string& month : months) {
      ExpectSameAsReference(National, year, month);
      ExpectSameAsReference(Odd, year, month);
    }
  }
}

}  // namespace
}  // namespace calsheet
