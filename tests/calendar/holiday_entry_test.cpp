#include "calendar/holiday_entry.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "tests/calendar/test_text.h"

namespace calsheet {
namespace {

using testing::Repeat;
using testing::Show;
using namespace std::string_view_literals;

struct FieldCase {
  const char* name;
  friend void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }
  std::u16string entry;
  double month;
  double day;
  std::u16string rule;
  std::u16string datePrefix;
  std::u16string slotPrefix;
};

class EntryFields : public ::testing::TestWithParam<FieldCase> {};

TEST_P(EntryFields, AreReadFromTheirPositions) {
  const FieldCase& c = GetParam();
  EXPECT_EQ(EntryMonthNumber(c.entry), c.month) << Show(c.entry);
  EXPECT_EQ(EntryDayNumber(c.entry), c.day) << Show(c.entry);
  EXPECT_EQ(EntryRuleCode(c.entry), c.rule) << Show(c.entry);
  EXPECT_EQ(EntryDatePrefix(c.entry), c.datePrefix) << Show(c.entry);
  EXPECT_EQ(EntrySlotPrefix(c.entry), c.slotPrefix) << Show(c.entry);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, EntryFields,
    ::testing::Values(
        FieldCase{"FixedNational", u"01/01 *元日", 1, 1, u"01 ", u"01/01", u"01/01 "},
        FieldCase{"SecondMonday", u"01/2MO*成人の日", 1, 2, u"2MO", u"01/2M", u"01/2MO"},
        FieldCase{"Vernal", u"03/SYN*春分の日", 3, 0, u"SYN", u"03/SY", u"03/SYN"},
        FieldCase{"Autumnal", u"09/SYU*秋分の日", 9, 0, u"SYU", u"09/SY", u"09/SYU"},
        FieldCase{"December", u"12/23 *天皇誕生日", 12, 23, u"23 ", u"12/23", u"12/23 "},
        FieldCase{"Custom", u"05/06  extra day", 5, 6, u"06 ", u"05/06", u"05/06 "},
        FieldCase{"CustomEmptyComment", u"05/06  ", 5, 6, u"06 ", u"05/06", u"05/06 "},
        FieldCase{"LettersInMonth", u"ab/05  x", 0, 5, u"05 ", u"ab/05", u"ab/05 "},
        // A negative month shifts every later field one place on.
        FieldCase{"NegativeMonth", u"-01/05  x", 0, 0, u"/05", u"-01/0", u"-01/05"},
        FieldCase{"ZeroDate", u"00/00  x", 0, 0, u"00 ", u"00/00", u"00/00 "},
        FieldCase{"BlanksInFields", u" 5/ 3  x", 5, 3, u" 3 ", u" 5/ 3", u" 5/ 3 "}),
    [](const auto& row) { return std::string(row.param.name); });

// A field past the end of the text takes what exists, possibly nothing.
INSTANTIATE_TEST_SUITE_P(
    ShortTexts, EntryFields,
    ::testing::Values(FieldCase{"Empty", u"", 0, 0, u"", u"", u""},
                      FieldCase{"OneCharacter", u"7", 7, 0, u"", u"7", u"7"},
                      FieldCase{"MonthOnly", u"07", 7, 0, u"", u"07", u"07"},
                      FieldCase{"MonthAndSlash", u"07/", 7, 0, u"", u"07/", u"07/"},
                      FieldCase{"OneDayDigit", u"07/5", 7, 5, u"5", u"07/5", u"07/5"},
                      FieldCase{"DateOnly", u"07/20", 7, 20, u"20", u"07/20", u"07/20"},
                      FieldCase{"TwoRuleLetters", u"03/SY", 3, 0, u"SY", u"03/SY", u"03/SY"}),
    [](const auto& row) { return std::string(row.param.name); });

// Positions count UTF-16 code units, so a character outside the BMP takes two of them.
INSTANTIATE_TEST_SUITE_P(
    CodeUnits, EntryFields,
    ::testing::Values(FieldCase{"SurrogatePairAsMonth", u"\xD83D\xDE00/2MO*x", 0, 2, u"2MO",
                                u"\xD83D\xDE00/2M", u"\xD83D\xDE00/2MO"},
                      FieldCase{"SurrogatePairAsDay", u"03/\xD83D\xDE00\x31 *x", 3, 0,
                                u"\xD83D\xDE00\x31", u"03/\xD83D\xDE00", u"03/\xD83D\xDE00\x31"},
                      FieldCase{"KanjiAsMonth", u"元日/01", 0, 1, u"01", u"元日/01", u"元日/01"},
                      FieldCase{"NulInMonth", std::u16string(u"1\0/05 *x"sv), 1, 5, u"05 ",
                                std::u16string(u"1\0/05"sv), std::u16string(u"1\0/05 "sv)}),
    [](const auto& row) { return std::string(row.param.name); });

// A one-off day is told by its first ten characters and what follows them; its caption starts
// after the two characters that follow the date.
TEST(OneOffEntry, IsReadByItsYearMonthAndDay) {
  struct Row {
    std::u16string_view entry;
    std::optional<OneOffDate> date;
    std::u16string_view caption;
  };
  const Row rows[] = {
      {u"2027/05/06  company", OneOffDate{2027, 5, 6}, u"company"},
      {u"2027/05/06 *こどもの日", OneOffDate{2027, 5, 6}, u"こどもの日"},
      {u"2027/05/06", OneOffDate{2027, 5, 6}, u"2027/05/06"},
      {u"2027/05/06 slip", OneOffDate{2027, 5, 6}, u"slip"},
      {u"2027/05/06\ttab", OneOffDate{2027, 5, 6}, u"tab"},
      // As written, even where no date is named: the reading of the line decides.
      {u"0099/02/30  x", OneOffDate{99, 2, 30}, u"x"},
      {u"2027/5/6  x", std::nullopt, u"2027/5/6  x"},
      {u"2027/05/067  x", std::nullopt, u"2027/05/067  x"},
      {u"2027-05-06  x", std::nullopt, u"2027-05-06  x"},
      {u"２０２７/05/06  x", std::nullopt, u"２０２７/05/06  x"},
      {u"05/06  2027/05/06", std::nullopt, u"2027/05/06"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(Show(row.entry));
    const std::optional<OneOffDate> date = EntryOneOffDate(row.entry);
    ASSERT_EQ(date.has_value(), row.date.has_value());
    if (date) {
      EXPECT_EQ(date->year, row.date->year);
      EXPECT_EQ(date->month, row.date->month);
      EXPECT_EQ(date->day, row.date->day);
    }
    EXPECT_EQ(EntryCaption(row.entry), row.caption);
  }
}

TEST(NationalHolidayTable, RowsHaveTheEntryForm) {
  ASSERT_EQ(NationalHolidayTable.size(), 15u);
  for (std::u16string_view entry : NationalHolidayTable) {
    SCOPED_TRACE(Show(entry));
    ASSERT_GE(entry.size(), 8u);
    EXPECT_EQ(entry[2], u'/');
    EXPECT_EQ(entry[6], u'*');
    const double month = EntryMonthNumber(entry);
    EXPECT_GE(month, 1);
    EXPECT_LE(month, 12);
  }
}

TEST(NationalHolidayTable, HoldsTheDatesAndRules) {
  struct Row {
    double month;
    double day;
    std::u16string_view rule;
  };
  // Day 0 and the rule's code for rule entries; the fixed dates otherwise.
  constexpr Row rows[] = {{1, 1, u"01 "},  {1, 2, u"2MO"},   {2, 11, u"11 "}, {3, 0, u"SYN"},
                          {4, 29, u"29 "}, {5, 3, u"03 "},   {5, 4, u"04 "},  {5, 5, u"05 "},
                          {7, 20, u"20 "}, {9, 0, u"SYU"},   {9, 15, u"15 "}, {10, 2, u"2MO"},
                          {11, 3, u"03 "}, {11, 23, u"23 "}, {12, 23, u"23 "}};
  for (std::size_t i = 0; i < NationalHolidayTable.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i + 1));
    EXPECT_EQ(EntryMonthNumber(NationalHolidayTable[i]), rows[i].month);
    EXPECT_EQ(EntryDayNumber(NationalHolidayTable[i]), rows[i].day);
    EXPECT_EQ(EntryRuleCode(NationalHolidayTable[i]), rows[i].rule);
  }
  EXPECT_EQ(VernalEquinoxRule, u"SYN");
  EXPECT_EQ(AutumnalEquinoxRule, u"SYU");
  EXPECT_EQ(SecondMondayRule, u"2MO");
}

struct TwoDigitCase {
  const char* name;
  friend void PrintTo(const TwoDigitCase& c, std::ostream* os) { *os << c.name; }
  std::u16string text;
  std::u16string expected;
};

class TwoDigitTextCases : public ::testing::TestWithParam<TwoDigitCase> {};

TEST_P(TwoDigitTextCases, FormatsNumbersAndKeepsTheRest) {
  EXPECT_EQ(TwoDigitText(GetParam().text), GetParam().expected) << Show(GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, TwoDigitTextCases,
    ::testing::Values(
        TwoDigitCase{"OneDigit", u"7", u"07"}, TwoDigitCase{"TwoDigits", u"12", u"12"},
        TwoDigitCase{"Negative", u"-1", u"-01"}, TwoDigitCase{"LeadingZero", u"05", u"05"},
        TwoDigitCase{"Zero", u"0", u"00"}, TwoDigitCase{"ThreeDigits", u"123", u"123"},
        TwoDigitCase{"Plus", u"+7", u"07"}, TwoDigitCase{"HalfDown", u"2.5", u"02"},
        TwoDigitCase{"HalfUp", u"3.5", u"04"}, TwoDigitCase{"HalfToZero", u"0.5", u"00"},
        TwoDigitCase{"NegativeHalf", u"-2.5", u"-02"}, TwoDigitCase{"Fraction", u".7", u"01"},
        TwoDigitCase{"Exponent", u"1e1", u"10"}, TwoDigitCase{"BlankBefore", u" 7", u"07"},
        TwoDigitCase{"BlankAfter", u"7 ", u"07"}, TwoDigitCase{"BlankBetween", u"1 2", u"12"},
        TwoDigitCase{"TabAndLineFeed", u"\t7\n", u"07"},
        TwoDigitCase{"HugeRunOfLeadingZeros", Repeat(u'0', 100000) + u"7", u"07"}),
    [](const auto& row) { return std::string(row.param.name); });

INSTANTIATE_TEST_SUITE_P(
    NotNumbers, TwoDigitTextCases,
    ::testing::Values(
        TwoDigitCase{"Empty", u"", u""}, TwoDigitCase{"Letters", u"ab", u"ab"},
        TwoDigitCase{"TrailingLetter", u"1a", u"1a"}, TwoDigitCase{"LeadingLetter", u"a1", u"a1"},
        TwoDigitCase{"BlankOnly", u" ", u" "}, TwoDigitCase{"Minus", u"-", u"-"},
        TwoDigitCase{"Plus", u"+", u"+"}, TwoDigitCase{"Point", u".", u"."},
        TwoDigitCase{"EWithoutDigits", u"2e", u"2e"}, TwoDigitCase{"RuleLetters", u"SY", u"SY"},
        TwoDigitCase{"FullwidthDigit", u"\uFF17", u"\uFF17"},
        TwoDigitCase{"EmbeddedNul", std::u16string(u"7\0"sv), std::u16string(u"7\0"sv)},
        TwoDigitCase{"LoneSurrogate", u"\xD800", u"\xD800"},
        TwoDigitCase{"DigitAndLoneSurrogate", u"7\xDC00", u"7\xDC00"},
        TwoDigitCase{"HugeDigitsThenLetter", Repeat(u'9', 100000) + u"x",
                     Repeat(u'9', 100000) + u"x"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(TwoDigitText, NumberWithoutADigitFormDoesNotCrash) {
  // Infinity has no digits to write; either the text or nothing may come back, but no digits.
  for (std::u16string_view text : {u"1e999"sv, u"-1e999"sv}) {
    const std::u16string result = TwoDigitText(text);
    EXPECT_TRUE(result == text || result.empty()) << Show(text) << " gave " << Show(result);
  }
}

}  // namespace
}  // namespace calsheet
