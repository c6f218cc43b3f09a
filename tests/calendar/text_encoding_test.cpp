/*
 * Holds the text converters to fixed byte and code unit sequences, so that a wrong table or a lost
 * byte shows as a plain mismatch. The two directions between UTF-8 and UTF-16 put U+FFFD where the
 * input is malformed and carry on, whereas the code page 932 reader refuses the whole text by
 * returning no value. Valid input is compared exactly; for malformed UTF-8 a parameterised suite
 * checks only what surrounds and fills the gap. The tests share no state and can run in any order.
 */
#include "calendar/text_encoding.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "tests/calendar/test_text.h"

namespace calsheet {
namespace {

using testing::Show;
using namespace std::string_view_literals;

constexpr char16_t Replacement = u'\uFFFD';

TEST(Utf8ToUtf16, ConvertsValidText) {
  EXPECT_EQ(Utf8ToUtf16("2001/03"), u"2001/03");
  EXPECT_EQ(Utf8ToUtf16(""), u"");
  EXPECT_EQ(Utf8ToUtf16("\xE5\x85\x83\xE6\x97\xA5"), u"元日");
  EXPECT_EQ(Utf8ToUtf16("\xC3\xA9"), u"\u00E9");
  // Above U+FFFF one character takes two units: U+1F600 less 0x10000 is 0xF600, whose upper ten
  // bits 0x3D give 0xD83D and lower ten 0x200 give 0xDE00.
  EXPECT_EQ(Utf8ToUtf16("\xF0\x9F\x98\x80"), u"\xD83D\xDE00");
  EXPECT_EQ(Utf8ToUtf16("\xF4\x8F\xBF\xBF"), u"\xDBFF\xDFFF");  // U+10FFFF
  // The sv suffix keeps the literal's length; read as a C string, either side would end at the NUL
  // and the test would compare just "a".
  EXPECT_EQ(Utf8ToUtf16("a\0b"sv), u"a\0b"sv);
}

TEST(Cp932ToUtf16, ReadsWindowsShiftJis) {
  EXPECT_EQ(Cp932ToUtf16("2026/1/1,\x8C\xB3\x93\xFA\r\n"), u"2026/1/1,元日\r\n");
  // The backslash stays one (not a yen sign), the NEC row is known, 0x8160 is the full-width tilde.
  EXPECT_EQ(Cp932ToUtf16("\x87\x40\x5C\x81\x60"), u"①\\～");
  EXPECT_EQ(Cp932ToUtf16(""), u"");
  // A lead byte alone, one cut off after good text, and UTF-8 with its byte-order mark: even a
  // good start such as the "a" must not come back as a partial result.
  for (const std::string_view bad : {"\x8C"sv, "a\x81"sv, "\xEF\xBB\xBF\xE5\x85\x83"sv}) {
    EXPECT_FALSE(Cp932ToUtf16(bad).has_value());
  }
}

struct BadUtf8Case {
  const char* name;
  // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of a
  // dump of the struct's bytes.
  friend void PrintTo(const BadUtf8Case& c, std::ostream* os) { *os << c.name; }
  std::string_view bytes;
};

class Utf8ToUtf16Invalid : public ::testing::TestWithParam<BadUtf8Case> {};

// How many U+FFFD stand for one bad sequence is the converter's choice; what matters is that the
// bad bytes give only U+FFFD, the good text around them survives, and no lone surrogate appears.
TEST_P(Utf8ToUtf16Invalid, ReplacesTheBadBytesOnly) {
  const std::string input = "a" + std::string(GetParam().bytes) + "b";
  const std::u16string output = Utf8ToUtf16(input);
  // The two guards and at least one U+FFFD. This has to be an ASSERT, because front() and back()
  // below are undefined on an empty string.
  ASSERT_GE(output.size(), 3u) << Show(output);
  EXPECT_EQ(output.front(), u'a') << Show(output);
  EXPECT_EQ(output.back(), u'b') << Show(output);
  // For "\xC0\xAF" one or two U+FFFD both pass, but a decoded slash between the guards fails.
  for (std::size_t i = 1; i + 1 < output.size(); ++i) {
    EXPECT_EQ(output[i], Replacement) << "unit " << i << " of " << Show(output);
  }
}

// The last argument names each test after its case, so those names must be unique and hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Bytes, Utf8ToUtf16Invalid,
    ::testing::Values(
        BadUtf8Case{"LoneContinuation", "\x80"}, BadUtf8Case{"InvalidByteFF", "\xFF"},
        BadUtf8Case{"InvalidByteFE", "\xFE"}, BadUtf8Case{"TruncatedThreeByte", "\xE5\x85"},
        BadUtf8Case{"TruncatedFourByte", "\xF0\x9F\x98"}, BadUtf8Case{"OverlongSlash", "\xC0\xAF"},
        BadUtf8Case{"OverlongNul", "\xC0\x80"}, BadUtf8Case{"OverlongThreeByte", "\xE0\x80\xAF"},
        BadUtf8Case{"EncodedHighSurrogate", "\xED\xA0\x80"},
        BadUtf8Case{"EncodedLowSurrogate", "\xED\xBF\xBF"},
        BadUtf8Case{"AboveUnicode", "\xF4\x90\x80\x80"},
        BadUtf8Case{"FiveByteForm", "\xF8\x88\x80\x80\x80"},
        BadUtf8Case{"ManyContinuations", "\x80\x80\x80\x80\x80\x80\x80"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Utf8ToUtf16, TruncatedSequenceAtTheEnd) {
  const std::u16string output = Utf8ToUtf16("x\xE5\x85");
  ASSERT_GE(output.size(), 2u);
  EXPECT_EQ(output.front(), u'x');
  EXPECT_EQ(output.back(), Replacement);
}

TEST(Utf8ToUtf16, BadLeadByteDoesNotSwallowTheNextCharacter) {
  // The lead byte of a two-byte form followed by an ASCII digit: the digit must survive.
  EXPECT_EQ(Utf8ToUtf16("\xC3"
                        "1"),
            u"\uFFFD1");
}

TEST(Utf16ToUtf8, ConvertsValidText) {
  EXPECT_EQ(Utf16ToUtf8(u"2001/03"), "2001/03");
  EXPECT_EQ(Utf16ToUtf8(u"元日"), "\xE5\x85\x83\xE6\x97\xA5");
  EXPECT_EQ(Utf16ToUtf8(u"\xD83D\xDE00"), "\xF0\x9F\x98\x80");
  EXPECT_EQ(Utf16ToUtf8(u"a\0b"sv), "a\0b"sv);
}

TEST(Utf16ToUtf8, UnpairedSurrogatesBecomeReplacement) {
  const std::string replacement = "\xEF\xBF\xBD";
  EXPECT_EQ(Utf16ToUtf8(u"\xD800"), replacement);
  EXPECT_EQ(Utf16ToUtf8(u"\xDC00"), replacement);
  EXPECT_EQ(Utf16ToUtf8(u"a\xDC00z"), "a" + replacement + "z");
  EXPECT_EQ(Utf16ToUtf8(u"\xD800z"), replacement + "z");
  EXPECT_EQ(Utf16ToUtf8(u"\xDE00\xD83D"), replacement + replacement);  // pair in wrong order
  // The first high surrogate is followed by another high one and stands alone; the second must
  // still pair with 0xDE00.
  EXPECT_EQ(Utf16ToUtf8(u"\xD83D\xD83D\xDE00"), replacement + "\xF0\x9F\x98\x80");
}

// Code page 932 where it differs from plain Shift_JIS (0x5C, 0x8160, the NEC row 13), a trail
// byte that is ASCII's backslash, half-width katakana; and what it does not hold.
TEST(Cp932ToUtf16, DecodesCodePage932AndNothingElse) {
  struct Case {
    const char* name;
    std::string_view bytes;
    // nullopt means the bytes must be refused, while an empty text means they convert to nothing.
    std::optional<std::u16string_view> text;
  };
  const Case cases[] = {
      {"empty", "", u""},
      {"ASCII with NUL and line ends", "03/02  a\r\n\0"sv, u"03/02  a\r\n\0"sv},
      {"kanji", "01/01 *\x8C\xB3\x93\xFA", u"01/01 *元日"},
      {"backslash trail byte", "\x83\x5C\x81\x5B\x83\x58", u"ソース"},
      {"backslash and tilde stay ASCII", "\x5C\x7E", u"\\~"},
      {"wave dash of Windows", "\x81\x60", u"\uFF5E"},
      {"NEC circled digit", "\x87\x40", u"\u2460"},
      {"half-width katakana", "\xB6\xDE", u"\uFF76\uFF9E"},
      {"single 0x80", "a\x80", std::nullopt},
      {"single 0xA0", "\xA0", std::nullopt},
      {"single 0xFD", "\xFD", std::nullopt},
      {"lead byte cut at the end", "01/01  \x82", std::nullopt},
      {"lead byte before a blank", "\x82 a", std::nullopt},
      {"unassigned pair", "No\xEBl", std::nullopt},
      {"UTF-8 byte-order mark", "\xEF\xBB\xBF", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<std::u16string> text = Cp932ToUtf16(c.bytes);
    // Past this line both sides hold a text or neither does, so testing one is enough before both
    // are dereferenced. A mismatch ends the whole test, leaving later cases unrun.
    ASSERT_EQ(text.has_value(), c.text.has_value()) << (text ? Show(*text) : "");
    if (text) {
      EXPECT_EQ(*text, *c.text) << Show(*text);
    }
  }
}

TEST(Cp932ToUtf16, ALongTextComesWhole) {
  std::string bytes;
  std::u16string text;
  // The comma joins both appends into one statement, so the loop repeats both without braces. The
  // byte literal is split because "\xB3a" would read the a as another hex digit. In all, 300000
  // bytes must give 200000 units.
  for (int i = 0; i < 100000; ++i)
    bytes +=
        "\x8C\xB3"
        "a",
        text += u"元a";
  EXPECT_EQ(Cp932ToUtf16(bytes), text);
}

// A fault that both directions share would cancel out here; the tests against literal bytes are
// what catch that.
TEST(TextEncoding, RoundTripsTheNationalNames) {
  for (std::u16string_view text : {u"01/2MO*成人の日"sv, u"09/SYU*秋分の日"sv, u"\xD83D\xDE00"sv}) {
    EXPECT_EQ(Utf8ToUtf16(Utf16ToUtf8(text)), text) << Show(text);
  }
}

}  // namespace
}  // namespace calsheet
