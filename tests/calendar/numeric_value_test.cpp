#include "calendar/numeric_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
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

constexpr double Infinity = std::numeric_limits<double>::infinity();

struct NumberCase {
  const char* name;
  friend void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }
  std::u16string text;
  double value;
};

class NumericValueCases : public ::testing::TestWithParam<NumberCase> {};

// Exact comparison: the reading must be the double nearest to the decimal text.
TEST_P(NumericValueCases, ReadsTheLeadingNumber) {
  const double value = NumericValue(GetParam().text);
  EXPECT_EQ(value, GetParam().value) << Show(GetParam().text);
}

const auto CaseName = [](const auto& row) { return std::string(row.param.name); };

INSTANTIATE_TEST_SUITE_P(
    Plain, NumericValueCases,
    ::testing::Values(NumberCase{"Year", u"2001", 2001}, NumberCase{"LeadingZero", u"03", 3},
                      NumberCase{"DigitThenLetter", u"2M", 2}, NumberCase{"Letters", u"SY", 0},
                      NumberCase{"Empty", u"", 0}, NumberCase{"Negative", u"-1", -1},
                      NumberCase{"Plus", u"+5", 5}, NumberCase{"Zero", u"0", 0},
                      NumberCase{"Fraction", u"1.5", 1.5}, NumberCase{"Tenth", u"0.1", 0.1},
                      NumberCase{"NoIntegerPart", u".5", 0.5},
                      NumberCase{"NegativeNoIntegerPart", u"-.25", -0.25},
                      NumberCase{"TrailingPoint", u"5.", 5},
                      NumberCase{"SecondPointEnds", u"1.2.3", 1.2},
                      NumberCase{"CommaEnds", u"1,5", 1}, NumberCase{"HexIsNot", u"0x10", 0},
                      NumberCase{"DigitThenSlash", u"09/15", 9}, NumberCase{"RuleCode", u"2MO", 2}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    Exponent, NumericValueCases,
    ::testing::Values(
        NumberCase{"Lower", u"1e3", 1000}, NumberCase{"Upper", u"1E3", 1000},
        NumberCase{"PlusSign", u"1e+3", 1000}, NumberCase{"MinusSign", u"25e-2", 0.25},
        NumberCase{"AfterFraction", u"1.5e1", 15}, NumberCase{"EWithoutDigits", u"2e", 2},
        NumberCase{"EAndSignWithoutDigits", u"2e+", 2},
        NumberCase{"EAndMinusWithoutDigits", u"2e-", 2}, NumberCase{"EThenLetter", u"2ex", 2},
        NumberCase{"PointAfterExponentEnds", u"1e3.5", 1000}, NumberCase{"ExponentAlone", u"e5", 0},
        NumberCase{"SignedExponentAlone", u"-e5", 0}, NumberCase{"Overflow", u"1e999", Infinity},
        NumberCase{"NegativeOverflow", u"-1e999", -Infinity}, NumberCase{"Underflow", u"1e-999", 0},
        NumberCase{"HugeExponent", u"1e99999999999999999999", Infinity},
        NumberCase{"HugeNegativeExponent", u"1e-99999999999999999999", 0},
        NumberCase{"ZeroTimesHugeExponent", u"0e99999999999999999999", 0},
        NumberCase{"LargestFinite", u"1.7976931348623157e308", std::numeric_limits<double>::max()}),
    CaseName);

// Only U+0020, tab and line feed are disregarded; every other character ends the number.
INSTANTIATE_TEST_SUITE_P(Blanks, NumericValueCases,
                         ::testing::Values(NumberCase{"Spread", u"2 0 0 1", 2001},
                                           NumberCase{"Leading", u"  12", 12},
                                           NumberCase{"Trailing", u"12  ", 12},
                                           NumberCase{"TabAndLineFeed", u"\t1\n2", 12},
                                           NumberCase{"AfterSign", u"- 1", -1},
                                           NumberCase{"InsideExponent", u"1 e 3", 1000},
                                           NumberCase{"AroundPoint", u"1 . 5", 1.5},
                                           NumberCase{"BlanksOnly", u" \t\n ", 0},
                                           NumberCase{"CarriageReturnIsNotBlank", u"\r1", 0},
                                           NumberCase{"IdeographicSpaceIsNotBlank", u"\u30001", 0},
                                           NumberCase{"NoBreakSpaceIsNotBlank", u"\u00A01", 0},
                                           NumberCase{"CarriageReturnEnds", u"1\r2", 1}),
                         CaseName);

INSTANTIATE_TEST_SUITE_P(
    Hostile, NumericValueCases,
    ::testing::Values(
        NumberCase{"MinusOnly", u"-", 0}, NumberCase{"PlusOnly", u"+", 0},
        NumberCase{"TwoSigns", u"+-1", 0}, NumberCase{"DoubleMinus", u"--1", 0},
        NumberCase{"PointOnly", u".", 0}, NumberCase{"SignAndPoint", u"-.", 0},
        NumberCase{"SignAndPointAndExponent", u"-.e1", 0},
        NumberCase{"FullwidthDigit", u"\uFF11", 0}, NumberCase{"ArabicIndicDigit", u"\u0661", 0},
        NumberCase{"EmbeddedNulEnds", std::u16string(u"1\0 2"sv), 1},
        NumberCase{"LeadingNul", std::u16string(u"\0 1"sv), 0},
        NumberCase{"LoneHighSurrogateEnds", u"12\xD800 3", 12},
        NumberCase{"LoneLowSurrogate", u"\xDC00", 0},
        NumberCase{"HugeRunOfDigits", Repeat(u'1', 100000), Infinity},
        NumberCase{"HugeRunOfDigitsNegative", u"-" + Repeat(u'7', 100000), -Infinity},
        NumberCase{"HugeRunOfLeadingZeros", Repeat(u'0', 100000) + u"5", 5},
        NumberCase{"HugeRunOfFractionZeros", u"0." + Repeat(u'0', 100000) + u"1", 0},
        // The long mantissa and the exponent cancel; reading them apart would give inf * 0.
        NumberCase{"HugeMantissaScaledBack", u"1" + Repeat(u'0', 100000) + u"e-100000", 1},
        NumberCase{"HugeRunOfBlanks", Repeat(u' ', 100000) + u"42", 42}),
    CaseName);

TEST(NumericValue, NeverGivesNotANumber) {
  for (std::u16string_view text : {u"0e999"sv, u"-0e-999"sv, u"1e999e-999"sv, u"0.0e99999"sv}) {
    EXPECT_FALSE(std::isnan(NumericValue(text))) << Show(text);
  }
}

struct WholeTextCase {
  const char* name;
  friend void PrintTo(const WholeTextCase& c, std::ostream* os) { *os << c.name; }
  std::u16string text;
  std::optional<double> value;
};

class WholeTextNumericValueCases : public ::testing::TestWithParam<WholeTextCase> {};

TEST_P(WholeTextNumericValueCases, ReadsOnlyATextThatIsOneNumber) {
  EXPECT_EQ(WholeTextNumericValue(GetParam().text), GetParam().value) << Show(GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WholeTextNumericValueCases,
    ::testing::Values(WholeTextCase{"Digits", u"12", 12}, WholeTextCase{"Negative", u"-1", -1},
                      WholeTextCase{"Fraction", u"2.5", 2.5}, WholeTextCase{"Exponent", u"1e1", 10},
                      WholeTextCase{"BlanksAside", u" 1 2\t", 12},
                      WholeTextCase{"Empty", u"", std::nullopt},
                      WholeTextCase{"BlanksOnly", u"  ", std::nullopt},
                      WholeTextCase{"Letters", u"ab", std::nullopt},
                      WholeTextCase{"TrailingLetter", u"1a", std::nullopt},
                      WholeTextCase{"LeadingLetter", u"a1", std::nullopt},
                      WholeTextCase{"EWithoutDigits", u"2e", std::nullopt},
                      WholeTextCase{"SignOnly", u"-", std::nullopt},
                      WholeTextCase{"PointOnly", u".", std::nullopt},
                      WholeTextCase{"TwoPoints", u"1.2.3", std::nullopt},
                      WholeTextCase{"EmbeddedNul", std::u16string(u"1\0"sv), std::nullopt},
                      WholeTextCase{"LoneSurrogate", u"1\xD800", std::nullopt}),
    CaseName);

struct RoundCase {
  const char* name;
  friend void PrintTo(const RoundCase& c, std::ostream* os) { *os << c.name; }
  double value;
  double rounded;
};

class RoundHalfEvenCases : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundHalfEvenCases, RoundsToNearestHalfToEven) {
  EXPECT_EQ(RoundHalfEven(GetParam().value), GetParam().rounded) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(
    Values, RoundHalfEvenCases,
    ::testing::Values(RoundCase{"HalfToZero", 0.5, 0}, RoundCase{"OneAndHalf", 1.5, 2},
                      RoundCase{"TwoAndHalf", 2.5, 2}, RoundCase{"ThreeAndHalf", 3.5, 4},
                      RoundCase{"NegativeHalf", -0.5, 0}, RoundCase{"NegativeOneAndHalf", -1.5, -2},
                      RoundCase{"NegativeTwoAndHalf", -2.5, -2},
                      RoundCase{"JustBelowHalf", 2.4999999, 2},
                      RoundCase{"JustAboveHalf", 2.5000001, 3},
                      // Adding 0.5 and flooring would give 1 here.
                      RoundCase{"LargestBelowHalf", 0.49999999999999994, 0},
                      RoundCase{"Whole", 7, 7}, RoundCase{"NegativeWhole", -12, -12},
                      RoundCase{"Above2To52", 4503599627370497.0, 4503599627370497.0},
                      RoundCase{"Huge", 1e300, 1e300}, RoundCase{"Infinite", Infinity, Infinity}),
    CaseName);

struct WholeNumberCase {
  const char* name;
  friend void PrintTo(const WholeNumberCase& c, std::ostream* os) { *os << c.name; }
  double value;
  int minDigits;
  std::u16string text;
};

class WholeNumberTextCases : public ::testing::TestWithParam<WholeNumberCase> {};

TEST_P(WholeNumberTextCases, WritesThePattern) {
  EXPECT_EQ(WholeNumberText(GetParam().value, GetParam().minDigits), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, WholeNumberTextCases,
    ::testing::Values(
        WholeNumberCase{"OneDigitPadded", 7, 2, u"07"}, WholeNumberCase{"TwoDigits", 12, 2, u"12"},
        WholeNumberCase{"Zero", 0, 2, u"00"}, WholeNumberCase{"Negative", -1, 2, u"-01"},
        WholeNumberCase{"NegativeTwoDigits", -12, 2, u"-12"},
        WholeNumberCase{"LongerThanPattern", 123, 2, u"123"},
        WholeNumberCase{"HalfDown", 2.5, 2, u"02"}, WholeNumberCase{"HalfUp", 3.5, 2, u"04"},
        WholeNumberCase{"HalfToZero", 0.5, 2, u"00"},
        WholeNumberCase{"NegativeHalf", -2.5, 2, u"-02"}, WholeNumberCase{"Rounds", 6.7, 2, u"07"},
        WholeNumberCase{"Year", 2001, 4, u"2001"},
        WholeNumberCase{"ThreeDigitYear", 999, 4, u"0999"},
        WholeNumberCase{"SmallYear", 5, 4, u"0005"},
        WholeNumberCase{"NegativeYear", -5, 4, u"-0005"},
        WholeNumberCase{"FiveDigitYear", 12345, 4, u"12345"}, WholeNumberCase{"Plain", 8, 1, u"8"},
        WholeNumberCase{"PlainZero", 0, 1, u"0"},
        WholeNumberCase{"Large", 1e20, 2, u"100000000000000000000"},
        WholeNumberCase{"Infinite", Infinity, 2, u""},
        WholeNumberCase{"NegativeInfinite", -Infinity, 2, u""},
        WholeNumberCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), 2, u""}),
    CaseName);

}  // namespace
}  // namespace calsheet
