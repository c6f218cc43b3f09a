#include "calendar/date_service.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <ctime>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>

#include "tests/calendar/test_text.h"

namespace calsheet {
namespace {

using testing::Repeat;
using testing::Show;
using namespace std::string_view_literals;

constexpr std::int32_t FirstSerial = -657434;  // 1 January 100
constexpr std::int32_t LastSerial = 2958465;   // 31 December 9999

// The test's own calendar, kept apart from the library's, which leans on <chrono>.
constexpr bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

constexpr int MonthLength(int year, int month) {
  constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : lengths[month - 1];
}

void AppendNumber(std::u16string& text, int value, int width) {
  char16_t digits[16];
  int count = 0;
  do {
    digits[count++] = static_cast<char16_t>(u'0' + value % 10);
    value /= 10;
  } while (value != 0);
  for (int pad = count; pad < width; ++pad) text.push_back(u'0');
  while (count > 0) text.push_back(digits[--count]);
}

// Plain y/m/d, zero-padded yyyy/mm/dd, or a run of extra leading zeros on every field.
void BuildDateText(std::u16string& text, int year, int month, int day, int style) {
  static constexpr int widths[][3] = {{0, 0, 0}, {4, 2, 2}, {7, 5, 6}};
  const auto& width = widths[style];
  text.clear();
  AppendNumber(text, year, width[0]);
  text.push_back(u'/');
  AppendNumber(text, month, width[1]);
  text.push_back(u'/');
  AppendNumber(text, day, width[2]);
}

TEST(DateSweep, EveryDayOfTheRangeRoundTrips) {
  int faults = 0;
  // Only the first few faults are listed; one wrong rule would otherwise flood the output.
  auto fault = [&](int year, int month, int day, std::int32_t serial, const char* what) {
    ADD_FAILURE() << what << " at " << year << "/" << month << "/" << day << " (day " << serial
                  << ")";
    return ++faults >= 20;
  };

  std::int32_t serial = FirstSerial;
  int weekday = 6;  // 1 January 100 is a Friday
  bool sawZeroDate = false;
  bool sawUnixEpoch = false;
  std::u16string text;
  for (int year = 100; year <= 9999; ++year) {
    for (int month = 1; month <= 12; ++month) {
      const int length = MonthLength(year, month);
      for (int day = 1; day <= length; ++day, ++serial) {
        if (year == 1899 && month == 12 && day == 30) sawZeroDate = serial == 0;
        if (year == 1970 && month == 1 && day == 1) sawUnixEpoch = serial == 25569;

        BuildDateText(text, year, month, day, static_cast<int>(serial % 3 + 3) % 3);
        const DateValue value = TryDateValue(text);
        if ((value.failed || value.date.serial != serial) &&
            fault(year, month, day, serial, "TryDateValue")) {
          return;
        }
        const Date date{serial};
        if ((YearOf(date) != year || MonthOf(date) != month || DayOf(date) != day) &&
            fault(year, month, day, serial, "YearOf/MonthOf/DayOf")) {
          return;
        }
        if (WeekdayOf(date) != weekday && fault(year, month, day, serial, "WeekdayOf")) return;
        if (MakeDate(year, month, day) != date && fault(year, month, day, serial, "MakeDate")) {
          return;
        }
        if (serial > FirstSerial && AddDays(Date{serial - 1}, 1) != date &&
            fault(year, month, day, serial, "AddDays")) {
          return;
        }
        weekday = weekday % 7 + 1;
      }

      if (DaysInMonth(year, month) != length &&
          fault(year, month, length, serial - 1, "DaysInMonth")) {
        return;
      }
      BuildDateText(text, year, month, length + 1, 0);
      const DateValue pastEnd = TryDateValue(text);
      if ((!pastEnd.failed || pastEnd.date != ZeroDate) &&
          fault(year, month, length + 1, serial, "day past the month end accepted")) {
        return;
      }
    }
  }
  EXPECT_EQ(serial, LastSerial + 1);
  EXPECT_TRUE(sawZeroDate) << "the test's own day count is off";
  EXPECT_TRUE(sawUnixEpoch) << "the test's own day count is off";
}

struct AcceptedText {
  const char* name;
  friend void PrintTo(const AcceptedText& c, std::ostream* os) { *os << c.name; }
  std::u16string text;
  std::int32_t serial;
};

class TryDateValueAccepts : public ::testing::TestWithParam<AcceptedText> {};

TEST_P(TryDateValueAccepts, NamesTheDate) {
  const DateValue value = TryDateValue(GetParam().text);
  EXPECT_FALSE(value.failed) << Show(GetParam().text);
  EXPECT_EQ(value.date.serial, GetParam().serial) << Show(GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TryDateValueAccepts,
    ::testing::Values(AcceptedText{"MonthOneDigitDayPadded", u"2001/3/01", 36951},
                      AcceptedText{"BothPadded", u"2001/03/01", 36951},
                      AcceptedText{"NoPadding", u"2001/3/1", 36951},
                      AcceptedText{"LeapDay2000", u"2000/02/29", 36585},
                      AcceptedText{"YearPaddedTo4", u"0999/03/31", -328992},
                      AcceptedText{"ThreeDigitYear", u"999/3/31", -328992},
                      AcceptedText{"FirstDay", u"100/1/1", FirstSerial},
                      AcceptedText{"FirstDayPadded", u"0100/01/01", FirstSerial},
                      AcceptedText{"LastDay", u"9999/12/31", LastSerial},
                      AcceptedText{"ZeroDateItself", u"1899/12/30", 0},
                      AcceptedText{"ManyLeadingZeros", u"0000002001/00003/000001", 36951},
                      AcceptedText{"HugeRunOfLeadingZeros", Repeat(u'0', 100000) + u"2001/3/1",
                                   36951},
                      AcceptedText{"HugeRunOfLeadingZerosInDay",
                                   u"2001/3/" + Repeat(u'0', 100000) + u"1", 36951}),
    [](const auto& row) { return std::string(row.param.name); });

struct RejectedText {
  const char* name;
  friend void PrintTo(const RejectedText& c, std::ostream* os) { *os << c.name; }
  std::u16string text;
};

class TryDateValueRejects : public ::testing::TestWithParam<RejectedText> {};

TEST_P(TryDateValueRejects, GivesZeroDateAndFailed) {
  const DateValue value = TryDateValue(GetParam().text);
  EXPECT_TRUE(value.failed) << Show(GetParam().text);
  EXPECT_EQ(value.date, ZeroDate) << Show(GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    NoSuchDay, TryDateValueRejects,
    ::testing::Values(
        RejectedText{"LeapDayOf1900", u"1900/02/29"}, RejectedText{"LeapDayOf2001", u"2001/02/29"},
        RejectedText{"April31", u"2001/04/31"}, RejectedText{"Month13", u"2001/13/01"},
        RejectedText{"Month0", u"2001/00/10"}, RejectedText{"Day0", u"2001/3/0"},
        RejectedText{"Day32", u"2001/1/32"}, RejectedText{"Year10000", u"10000/01/01"},
        RejectedText{"DayBeforeRange", u"99/12/31"}, RejectedText{"Year99Padded", u"0099/12/31"},
        RejectedText{"TwoDigitYear", u"01/1/1"}, RejectedText{"YearZero", u"0/1/1"},
        RejectedText{"YearOfZeros", u"0000/1/1"}),
    [](const auto& row) { return std::string(row.param.name); });

INSTANTIATE_TEST_SUITE_P(
    BadShape, TryDateValueRejects,
    ::testing::Values(
        RejectedText{"Empty", u""}, RejectedText{"EmptyYear", u"/03/01"},
        RejectedText{"TwoFields", u"2001/3"}, RejectedText{"EmptyDay", u"2001/3/"},
        RejectedText{"EmptyMonth", u"2001//1"}, RejectedText{"FourFields", u"2001/3/1/5"},
        RejectedText{"TrailingSlash", u"2001/3/1/"}, RejectedText{"SlashesOnly", u"//"},
        RejectedText{"OtherSeparator", u"2001-03-01"}, RejectedText{"Letters", u"a/b/c"},
        RejectedText{"LetterInDay", u"2001/3/1a"}, RejectedText{"BlankBeforeYear", u" 2001/3/1"},
        RejectedText{"BlankAfterDay", u"2001/3/1 "}, RejectedText{"BlankBeforeMonth", u"2001/ 3/1"},
        RejectedText{"BlankAfterMonth", u"2001/3 /1"},
        RejectedText{"BlankBeforeDay", u"2001/3/ 12"}, RejectedText{"TabInYear", u"20\t01/3/1"},
        RejectedText{"PlusSign", u"+2001/3/1"}, RejectedText{"MinusYear", u"-2001/3/1"},
        RejectedText{"MinusMonth", u"2001/-3/1"}, RejectedText{"DecimalDay", u"2001/3/1.0"},
        RejectedText{"ExponentDay", u"2001/3/1e0"},
        RejectedText{"FullwidthDigits", u"\uFF12\uFF10\uFF10\uFF11/3/1"},
        RejectedText{"ArabicIndicDigit", u"2001/3/\u0661"}),
    [](const auto& row) { return std::string(row.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Hostile, TryDateValueRejects,
    ::testing::Values(
        RejectedText{"EmbeddedNul", std::u16string(u"2001/3/1\0"sv)},
        RejectedText{"NulInsideField", std::u16string(u"2001/3\0/1"sv)},
        RejectedText{"LoneHighSurrogate", u"2001/3/1\xD800"},
        RejectedText{"LoneLowSurrogateAsField", u"2001/\xDC00/1"},
        // Values that come back into range if the digits are read into a fixed-width integer.
        RejectedText{"YearWrapsIn32Bits", u"4294969297/3/1"},
        RejectedText{"MonthWrapsIn32Bits", u"2001/4294967299/1"},
        RejectedText{"DayWrapsIn32Bits", u"2001/3/4294967297"},
        RejectedText{"DayWrapsIn64Bits", u"2001/3/18446744073709551617"},
        RejectedText{"HugeYear", Repeat(u'9', 100000) + u"/1/1"},
        RejectedText{"HugeDay", u"2001/1/" + Repeat(u'1', 100000)},
        RejectedText{"ManySlashes", Repeat(u'/', 100000)}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(DateParts, ZeroDateIsSaturday30December1899) {
  EXPECT_EQ(WeekdayOf(ZeroDate), 7);
  EXPECT_EQ(DayOfWeek(ZeroDate), std::chrono::Saturday);
  EXPECT_EQ(YearOf(ZeroDate), 1899);
  EXPECT_EQ(MonthOf(ZeroDate), 12);
  EXPECT_EQ(DayOf(ZeroDate), 30);
  EXPECT_EQ(WeekdayOf(Date{1}), 1);
  EXPECT_EQ(DayOfWeek(Date{1}), std::chrono::Sunday);
  EXPECT_EQ(WeekdayOf(Date{2}), 2);
  EXPECT_EQ(DayOfWeek(Date{2}), std::chrono::Monday);
  EXPECT_EQ(MakeDate(1900, 1, 1), Date{2});
}

TEST(DateParts, RangeEndsAreFridays) {
  EXPECT_EQ(MakeDate(100, 1, 1).serial, FirstSerial);
  EXPECT_EQ(MakeDate(9999, 12, 31).serial, LastSerial);
  EXPECT_EQ(WeekdayOf(Date{FirstSerial}), 6);
  EXPECT_EQ(WeekdayOf(Date{LastSerial}), 6);
  EXPECT_EQ(DayOfWeek(Date{LastSerial}), std::chrono::Friday);
}

TEST(DateParts, WeekdayFollowsTheDayNumberOnBothSidesOfZero) {
  // ((n + 6) mod 7) + 1 with the remainder in 0..6, also for negative n.
  for (std::int32_t serial : {-8, -7, -6, -1, 0, 1, 6, 7, 8, FirstSerial, LastSerial}) {
    const std::int32_t remainder = ((serial + 6) % 7 + 7) % 7;
    EXPECT_EQ(WeekdayOf(Date{serial}), remainder + 1) << "day " << serial;
  }
}

TEST(AddDays, CrossesMonthYearAndZero) {
  EXPECT_EQ(AddDays(MakeDate(2001, 12, 31), 1), MakeDate(2002, 1, 1));
  EXPECT_EQ(AddDays(ZeroDate, 1), MakeDate(1899, 12, 31));
  EXPECT_EQ(AddDays(MakeDate(2000, 3, 1), -1), MakeDate(2000, 2, 29));
  EXPECT_EQ(AddDays(MakeDate(9999, 12, 26), 1), MakeDate(9999, 12, 27));
  EXPECT_EQ(AddDays(Date{FirstSerial}, LastSerial - FirstSerial), Date{LastSerial});
  EXPECT_EQ(AddDays(Date{LastSerial}, FirstSerial - LastSerial), Date{FirstSerial});
  EXPECT_EQ(AddDays(Date{36951}, 0), Date{36951});
}

struct MonthLengthCase {
  const char* name;
  friend void PrintTo(const MonthLengthCase& c, std::ostream* os) { *os << c.name; }
  std::int32_t year;
  std::int32_t month;
  std::int32_t days;
};

class DaysInMonthCases : public ::testing::TestWithParam<MonthLengthCase> {};

TEST_P(DaysInMonthCases, GivesTheLength) {
  EXPECT_EQ(DaysInMonth(GetParam().year, GetParam().month), GetParam().days);
}

INSTANTIATE_TEST_SUITE_P(Lengths, DaysInMonthCases,
                         ::testing::Values(MonthLengthCase{"January2001", 2001, 1, 31},
                                           MonthLengthCase{"February2001", 2001, 2, 28},
                                           MonthLengthCase{"February2000", 2000, 2, 29},
                                           MonthLengthCase{"February1900", 1900, 2, 28},
                                           MonthLengthCase{"February2004", 2004, 2, 29},
                                           MonthLengthCase{"April2001", 2001, 4, 30},
                                           MonthLengthCase{"December2001", 2001, 12, 31},
                                           MonthLengthCase{"December9999", 9999, 12, 31},
                                           MonthLengthCase{"February100", 100, 2, 28},
                                           MonthLengthCase{"February400", 400, 2, 29},
                                           MonthLengthCase{"March999NeedsPadding", 999, 3, 31},
                                           MonthLengthCase{"September999", 999, 9, 30}),
                         [](const auto& row) { return std::string(row.param.name); });

// No probe forms a date, so the last result is ZeroDate, whose day is 30.
INSTANTIATE_TEST_SUITE_P(
    OutsideTheRange, DaysInMonthCases,
    ::testing::Values(
        MonthLengthCase{"Month13", 2001, 13, 30}, MonthLengthCase{"Month0", 2001, 0, 30},
        MonthLengthCase{"NegativeMonth", 2001, -2, 30}, MonthLengthCase{"Year99", 99, 1, 30},
        MonthLengthCase{"Year0", 0, 1, 30}, MonthLengthCase{"NegativeYear", -1, 1, 30},
        MonthLengthCase{"Year10000", 10000, 1, 30},
        MonthLengthCase{"LowestYear", std::numeric_limits<std::int32_t>::min(), 1, 30},
        MonthLengthCase{"HighestMonth", 2001, std::numeric_limits<std::int32_t>::max(), 30}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Today, IsTheLocalDate) {
  // Read the clock on both sides so that a run across midnight is not taken for a fault.
  for (int attempt = 0; attempt < 3; ++attempt) {
    const std::time_t before = std::time(nullptr);
    const Date today = Today();
    const std::time_t after = std::time(nullptr);
    std::tm first{};
    std::tm second{};
    localtime_r(&before, &first);
    localtime_r(&after, &second);
    if (first.tm_mday != second.tm_mday) continue;
    EXPECT_EQ(YearOf(today), first.tm_year + 1900);
    EXPECT_EQ(MonthOf(today), first.tm_mon + 1);
    EXPECT_EQ(DayOf(today), first.tm_mday);
    return;
  }
  GTEST_SKIP() << "the date kept changing while the test ran";
}

}  // namespace
}  // namespace calsheet
