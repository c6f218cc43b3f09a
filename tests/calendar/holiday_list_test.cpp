/*
 * Runs the sorted holiday list and its two insertion functions on literal before-and-after texts.
 * The parameterised tests take a row, build a list from its starting texts through Add, make one
 * insertion and read the result back through Count and ItemAt. The expected texts go through the
 * same sorted building, so a row may give them in any order. That makes the ordering tests the
 * base of the others: a wrong order could hide on both sides of an insertion test, but not in the
 * literal order checks. Lists are local to their test, so no state passes between cases.
 */
#include "calendar/holiday_list.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/holiday_entry.h"
#include "tests/calendar/test_text.h"

namespace calsheet {
namespace {

using testing::Show;
using namespace std::string_view_literals;
using Texts = std::vector<std::u16string>;

// Add puts each text at its sorted place, so the order of the argument is not kept. Use this for
// expected texts too before comparing them with ContentsOf.
MemoryHolidayList ListOf(const Texts& texts) {
  MemoryHolidayList list;
  for (const auto& text : texts) list.Add(text);
  return list;
}

// Reads through the base interface instead of Entries(), which lets the sorting test compare the
// two views of one list.
Texts ContentsOf(const HolidayList& list) {
  Texts texts;
  for (std::size_t i = 0; i < list.Count(); ++i) texts.push_back(list.ItemAt(i));
  return texts;
}

std::string ShowAll(const Texts& texts) {
  std::string out;
  for (const auto& text : texts) out += Show(text) + " ";
  return out;
}

// The first parameter is taken by value, so a shared starting list stays unchanged. The new text
// goes to the end, and the caller has to sort the result.
Texts With(Texts texts, std::u16string_view more) {
  texts.emplace_back(more);
  return texts;
}

// Keeps the table's own row order, which differs from the sorted order in one place.
Texts NationalTexts() {
  return Texts(NationalHolidayTable.begin(), NationalHolidayTable.end());
}

// The lower text must come strictly before the higher one, since the test also checks the reverse
// comparison.
struct OrderCase {
  const char* name;
  // GoogleTest finds this by argument-dependent lookup and prints the row's name instead of the
  // raw bytes of the struct.
  friend void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }
  std::u16string lower;
  std::u16string higher;
};

class OrdinalOrder : public ::testing::TestWithParam<OrderCase> {};

// The last check holds the order strict: a text is not less than itself. A less-or-equal
// comparison would pass the first check and fail here.
TEST_P(OrdinalOrder, ComparesCodeUnits) {
  EXPECT_TRUE(OrdinalLess(GetParam().lower, GetParam().higher));
  EXPECT_FALSE(OrdinalLess(GetParam().higher, GetParam().lower));
  EXPECT_FALSE(OrdinalLess(GetParam().lower, GetParam().lower));
}

// The first differing code unit decides: after the shared "09/", '1' (0x31) comes before 'S'
// (0x53), and after "01/01 " a blank (0x20) comes before '*' (0x2A). The surrogate 0xD83D is below
// 0xFF61 although its character has the higher code point. The NUL rows need the sv literals,
// because a plain literal would end at the NUL and make both texts of NulCounts equal.
INSTANTIATE_TEST_SUITE_P(
    Pairs, OrdinalOrder,
    ::testing::Values(OrderCase{"EmptyFirst", u"", u"a"}, OrderCase{"PrefixFirst", u"a", u"ab"},
                      OrderCase{"UpperBeforeLower", u"Z", u"a"},
                      OrderCase{"NoCaseFolding", u"aB", u"ab"},
                      OrderCase{"DigitBeforeLetter", u"09/15 *敬老の日", u"09/SYU*秋分の日"},
                      OrderCase{"BlankBeforeStar", u"01/01  custom", u"01/01 *元日"},
                      OrderCase{"MinusBeforeDigit", u"-01/05  x", u"00/00  x"},
                      // A locale's collation would put the accented letter next to e.
                      OrderCase{"AccentedAfterAscii", u"f", u"\u00E9"},
                      // Code-point order would put the supplementary character last.
                      OrderCase{"SurrogatesBeforeHighBmp", u"\xD83D\xDE00", u"\xFF61"},
                      OrderCase{"NulCounts", std::u16string(u"a"sv), std::u16string(u"a\0"sv)},
                      OrderCase{"NulIsLowest", std::u16string(u"a\0z"sv), u"a\x01"}),
    [](const auto& row) { return std::string(row.param.name); });

// The position is the index after the last text that is not greater. In a, b, b, c the text "b"
// gives 3, past both equals, and "bb" gives 3 as well, before "c". "B" gives 0 because capitals
// come before small letters.
TEST(SortedInsertPosition, GoesAfterEqualTexts) {
  const MemoryHolidayList list = ListOf({u"a", u"b", u"b", u"c"});
  EXPECT_EQ(SortedInsertPosition(list, u""), 0u);
  EXPECT_EQ(SortedInsertPosition(list, u"B"), 0u);
  EXPECT_EQ(SortedInsertPosition(list, u"a"), 1u);
  EXPECT_EQ(SortedInsertPosition(list, u"b"), 3u);
  EXPECT_EQ(SortedInsertPosition(list, u"bb"), 3u);
  EXPECT_EQ(SortedInsertPosition(list, u"c"), 4u);
  EXPECT_EQ(SortedInsertPosition(list, u"d"), 4u);
  EXPECT_EQ(SortedInsertPosition(MemoryHolidayList{}, u"a"), 0u);
}

TEST(MemoryHolidayList, KeepsItselfSorted) {
  MemoryHolidayList list = ListOf({u"c", u"a", u"b", u"a"});
  EXPECT_EQ(ContentsOf(list), (Texts{u"a", u"a", u"b", u"c"}));
  EXPECT_EQ(list.Entries(), ContentsOf(list));
  EXPECT_EQ(list.Count(), 4u);
  EXPECT_EQ(list.ItemAt(2), u"b");

  // Removal is by index and takes one of the two equal texts, not both.
  list.RemoveAt(1);
  EXPECT_EQ(ContentsOf(list), (Texts{u"a", u"b", u"c"}));
  list.RemoveAt(2);
  EXPECT_EQ(ContentsOf(list), (Texts{u"a", u"b"}));
  list.Add(u"ab");
  EXPECT_EQ(ContentsOf(list), (Texts{u"a", u"ab", u"b"}));
  // Later items move down after a removal, so index 0 empties the list in three steps.
  list.RemoveAt(0);
  list.RemoveAt(0);
  list.RemoveAt(0);
  EXPECT_EQ(list.Count(), 0u);
}

TEST(MemoryHolidayList, SortsTheNationalTable) {
  // Only "09/15" moves: it sorts before "09/SYU".
  Texts expected = NationalTexts();
  // The table has the 09/SYU rule just ahead of 09/15, and '1' sorts before 'S', so these
  // neighbours change places.
  std::swap(expected[9], expected[10]);
  EXPECT_EQ(ContentsOf(ListOf(NationalTexts())), expected);

  // Feeding the rows backwards must give the same list, which shows that the result does not
  // depend on the order of adding.
  Texts reversed(NationalHolidayTable.rbegin(), NationalHolidayTable.rend());
  EXPECT_EQ(ContentsOf(ListOf(reversed)), expected);
}

// Month and day are the texts as typed, not numbers, so a row can hold blanks, fractions, letters
// or nothing.
struct CustomCase {
  const char* name;
  friend void PrintTo(const CustomCase& c, std::ostream* os) { *os << c.name; }
  Texts before;
  std::u16string month;
  std::u16string day;
  std::u16string comment;
  Texts after;
};

class InsertCustomHolidayCases : public ::testing::TestWithParam<CustomCase> {};

TEST_P(InsertCustomHolidayCases, LeavesTheExpectedList) {
  const CustomCase& c = GetParam();
  MemoryHolidayList list = ListOf(c.before);
  InsertCustomHoliday(list, c.month, c.day, c.comment);
  EXPECT_EQ(ContentsOf(list), ContentsOf(ListOf(c.after))) << ShowAll(ContentsOf(list));
}

// A row that gives this as both before and after states that the insertion was refused and nothing
// was removed either.
const Texts FirstThree = {u"01/01 *元日", u"01/2MO*成人の日", u"02/11 *建国記念の日"};

// The limits apply before rounding: 12.4 would round to a valid 12, yet it is refused. "1 3"
// counts as 13 and "2e1" as 20; reading just the leading digit would let both in.
INSTANTIATE_TEST_SUITE_P(
    Refused, InsertCustomHolidayCases,
    ::testing::Values(CustomCase{"Month13", FirstThree, u"13", u"1", u"x", FirstThree},
                      CustomCase{"Day32", FirstThree, u"1", u"32", u"x", FirstThree},
                      CustomCase{"MonthJustAbove12", FirstThree, u"12.4", u"1", u"x", FirstThree},
                      CustomCase{"DayJustAbove31", FirstThree, u"1", u"31.5", u"x", FirstThree},
                      CustomCase{"MonthWithBlank", FirstThree, u"1 3", u"1", u"x", FirstThree},
                      CustomCase{"MonthExponent", FirstThree, u"2e1", u"1", u"x", FirstThree},
                      CustomCase{"DayHuge", {}, u"1", u"1e999", u"x", {}}),
    [](const auto& row) { return std::string(row.param.name); });

// There is no lower limit, so 0 gives "00" and -1 gives "-01". Halves go to the even neighbour:
// 2.5 becomes 02 and 3.5 becomes 04. Letters and empty boxes pass through as text. The comment
// follows two blanks unchanged, so its own leading blanks add to them.
INSTANTIATE_TEST_SUITE_P(
    Added, InsertCustomHolidayCases,
    ::testing::Values(CustomCase{"LastDayOfYear", {}, u"12", u"31", u"x", {u"12/31  x"}},
                      CustomCase{"ZeroMonthAndDay", {}, u"0", u"0", u"x", {u"00/00  x"}},
                      CustomCase{"EmptyComment", {}, u"5", u"6", u"", {u"05/06  "}},
                      CustomCase{"CommentAsTyped", {}, u"5", u"6", u"  a  b ", {u"05/06    a  b "}},
                      CustomCase{"LettersAsMonth", {}, u"ab", u"5", u"x", {u"ab/05  x"}},
                      CustomCase{"NegativeMonth", {}, u"-1", u"5", u"x", {u"-01/05  x"}},
                      CustomCase{"EmptyBoxes", {}, u"", u"", u"x", {u"/  x"}},
                      CustomCase{"FractionsRoundHalfEven", {}, u"2.5", u"3.5", u"x", {u"02/04  x"}},
                      CustomCase{
                          "BlankInBox", {u"07/20 *海の日"}, u" 7", u"20", u"x", {u"07/20  x"}}),
    [](const auto& row) { return std::string(row.param.name); });

// The key is the formatted date, five characters here. "01/01" matches both "01/01 *" and "01/01
// ", while "01/02" differs from the "01/2M" that starts a rule entry. One match is removed per
// insertion, the first in sorted order, so a second entry of the same date survives.
INSTANTIATE_TEST_SUITE_P(
    Replaces, InsertCustomHolidayCases,
    ::testing::Values(
        CustomCase{"NationalOfTheSameDate",
                   FirstThree,
                   u"1",
                   u"1",
                   u"x",
                   {u"01/01  x", u"01/2MO*成人の日", u"02/11 *建国記念の日"}},
        CustomCase{
            "CustomOfTheSameDate", {u"05/06  first"}, u"5", u"6", u"second", {u"05/06  second"}},
        CustomCase{"OnlyTheFirstMatch",
                   {u"01/01  a", u"01/01  b"},
                   u"1",
                   u"1",
                   u"c",
                   {u"01/01  b", u"01/01  c"}},
        CustomCase{"NotARuleEntry",
                   {u"01/2MO*成人の日"},
                   u"1",
                   u"2",
                   u"x",
                   {u"01/02  x", u"01/2MO*成人の日"}},
        CustomCase{"NotAnotherDate",
                   {u"07/20 *海の日"},
                   u"7",
                   u"2",
                   u"x",
                   {u"07/02  x", u"07/20 *海の日"}},
        // The key is compared as text, so letters typed as the day can equal a rule's prefix.
        CustomCase{
            "LettersEqualARulePrefix", {u"03/SYN*春分の日"}, u"3", u"SY", u"x", {u"03/SY  x"}}),
    [](const auto& row) { return std::string(row.param.name); });

// With a year the entry is that year's alone and replaces only an entry of the same ten first
// characters; a year that is no whole number of the calendar's adds nothing, an empty one adds
// the day of every year.
TEST(InsertCustomHoliday, WithAYearAddsTheDayOfThatYear) {
  struct Row {
    std::u16string_view year;
    Texts after;
  };
  // Holds the same day without a year, twice in 2027 and once in 2028, so a key that ignored the
  // year or removed both matches would show.
  const Texts before = {u"05/06  every year", u"2027/05/06  old", u"2027/05/06  older",
                        u"2028/05/06  next year"};
  // For 2027, "old" goes and "older" stays, since the shorter text sorts first. The year is padded
  // to four digits, so 100 is stored as 0100; 99 and 10000 lie just outside the accepted range.
  const Row rows[] = {
      {u"2027",
       {u"05/06  every year", u"2027/05/06  new", u"2027/05/06  older", u"2028/05/06  next year"}},
      {u"100", With(before, u"0100/05/06  new")},
      {u"9999", With(before, u"9999/05/06  new")},
      {u" 2029", With(before, u"2029/05/06  new")},
      {u"", {u"05/06  new", u"2027/05/06  old", u"2027/05/06  older", u"2028/05/06  next year"}},
      {u"99", before},
      {u"10000", before},
      {u"2027.5", before},
      {u"-2027", before},
      {u"abcd", before},
      {u"27x", before},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(Show(row.year));
    MemoryHolidayList list = ListOf(before);
    InsertCustomHoliday(list, row.year, u"5", u"6", u"new");
    EXPECT_EQ(ContentsOf(list), ContentsOf(ListOf(row.after))) << ShowAll(ContentsOf(list));
  }
  // The month and the day are refused as without a year.
  MemoryHolidayList list = ListOf(before);
  // Both calls can share one list because neither may change it.
  InsertCustomHoliday(list, u"2027", u"13", u"1", u"x");
  InsertCustomHoliday(list, u"2027", u"1", u"32", u"x");
  EXPECT_EQ(ContentsOf(list), ContentsOf(ListOf(before)));
}

// "8" and "08" are both written as 08, so the second call meets the first one's entry and replaces
// it.
TEST(InsertCustomHoliday, SameDateTwiceKeepsTheSecondComment) {
  MemoryHolidayList list = ListOf(NationalTexts());
  InsertCustomHoliday(list, u"8", u"1", u"first");
  InsertCustomHoliday(list, u"08", u"01", u"second");
  Texts expected = NationalTexts();
  expected.push_back(u"08/01  second");
  EXPECT_EQ(ContentsOf(list), ContentsOf(ListOf(expected)));
}

// Unlike the custom case, the entry is a complete list text, with its date or rule and its name
// already in place.
struct NationalCase {
  const char* name;
  friend void PrintTo(const NationalCase& c, std::ostream* os) { *os << c.name; }
  Texts before;
  std::u16string entry;
  Texts after;
};

class InsertNationalHolidayCases : public ::testing::TestWithParam<NationalCase> {};

TEST_P(InsertNationalHolidayCases, LeavesTheExpectedList) {
  const NationalCase& c = GetParam();
  MemoryHolidayList list = ListOf(c.before);
  InsertNationalHoliday(list, c.entry);
  EXPECT_EQ(ContentsOf(list), ContentsOf(ListOf(c.after))) << ShowAll(ContentsOf(list));
}

// Five characters would not be enough here: 03/SYN and 03/SYU agree up to "03/SY" and must both
// stay. The sixth tells them apart, and for a plain date it is the blank that custom and national
// entries share, so "01/01  x" is still replaced. In OnlyTheFirstMatch the custom entry sorts
// first and goes, which leaves two equal national texts.
INSTANTIATE_TEST_SUITE_P(
    Slots, InsertNationalHolidayCases,
    ::testing::Values(
        NationalCase{"IntoEmptyList", {}, u"01/01 *元日", {u"01/01 *元日"}},
        NationalCase{
            "ReplacesCustomOfTheSameDate", {u"01/01  x"}, u"01/01 *元日", {u"01/01 *元日"}},
        NationalCase{"ReplacesItself", NationalTexts(), u"05/04 *国民の休日", NationalTexts()},
        NationalCase{"ReplacesRuleEntryItself", NationalTexts(), u"09/SYU*秋分の日",
                     NationalTexts()},
        NationalCase{
            "ReplacesSameSlotOtherName", {u"01/01 *old"}, u"01/01 *元日", {u"01/01 *元日"}},
        NationalCase{"RuleLeavesFixedDate",
                     {u"01/01 *元日"},
                     u"01/2MO*成人の日",
                     {u"01/01 *元日", u"01/2MO*成人の日"}},
        NationalCase{"FixedDateLeavesRule",
                     {u"01/2MO*成人の日"},
                     u"01/01 *元日",
                     {u"01/01 *元日", u"01/2MO*成人の日"}},
        NationalCase{
            "OtherRuleKept", {u"03/SYU*x"}, u"03/SYN*春分の日", {u"03/SYN*春分の日", u"03/SYU*x"}},
        NationalCase{"OtherDateKept", {u"01/02  x"}, u"01/01 *元日", {u"01/01 *元日", u"01/02  x"}},
        NationalCase{"OnlyTheFirstMatch",
                     {u"01/01  a", u"01/01 *元日"},
                     u"01/01 *元日",
                     {u"01/01 *元日", u"01/01 *元日"}}),
    [](const auto& row) { return std::string(row.param.name); });

// Index 0 is the same row in the sorted list and in the table, so the entry removed is the one put
// back.
TEST(InsertNationalHoliday, PutsBackADeletedEntry) {
  MemoryHolidayList list = ListOf(NationalTexts());
  list.RemoveAt(0);
  InsertNationalHoliday(list, NationalHolidayTable[0]);
  EXPECT_EQ(ContentsOf(list), ContentsOf(ListOf(NationalTexts())));
}

}  // namespace
}  // namespace calsheet
