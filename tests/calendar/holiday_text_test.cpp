/*
 * Checks the passage between the bytes of a holidays file and its list of entries, in both
 * directions. ParseHolidays is tried on line splitting, on telling UTF-8 from Shift_JIS and on
 * text it must refuse; HolidaysFileText on the bytes it writes and the entries it turns down.
 * Parsed is the common way in for UTF-8 text: Shift_JIS cases are compared with what it returns
 * for their twin, and written text goes back through it, so writer and reader have to agree.
 */
#include "calendar/holiday_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace calsheet {
namespace {

// A problem is reported as a test failure before the empty list is returned, so a case that
// expects no entries cannot pass on a refusal. Callers may pass only text that reads as UTF-8,
// plain ASCII included.
std::vector<HolidayEntry> Parsed(std::string_view bytes) {
  auto parsed = ParseHolidays(bytes);
  if (const auto* problem = std::get_if<HolidaysProblem>(&parsed)) {
    ADD_FAILURE() << problem->message;
    return {};
  }
  EXPECT_EQ(std::get<HolidayLines>(parsed).encoding, HolidaysEncoding::Utf8);
  return std::get<HolidayLines>(parsed).entries;
}

TEST(ParseHolidays, OneEntryPerLine) {
  struct Case {
    const char* name;
    std::string_view bytes;
    std::vector<HolidayEntry> entries;
  };
  // A line feed closes a line and does not open another, so "\r\n" gives one empty entry while an
  // empty file gives none. A carriage return is dropped only right before the line feed.
  const Case cases[] = {
      {"empty file", "", {}},
      {"LF", "03/02  a\n12/25  b\n", {u"03/02  a", u"12/25  b"}},
      {"CRLF", "03/02  a\r\n12/25  b\r\n", {u"03/02  a", u"12/25  b"}},
      {"no final line end", "03/02  a\n12/25  b", {u"03/02  a", u"12/25  b"}},
      {"byte-order mark",
       "\xEF\xBB\xBF"
       "01/01 *\xE5\x85\x83\xE6\x97\xA5\n",
       {u"01/01 *元日"}},
      {"blank line kept as an entry that marks nothing", "\n03/02  a\n", {u"", u"03/02  a"}},
      {"carriage return inside a line is text", "a\rb\n", {u"a\rb"}},
      {"lone line end", "\r\n", {u""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Parsed(c.bytes), c.entries);
  }
}

// A file as Japanese Windows programs save it reads as its UTF-8 twin does, and says so.
TEST(ParseHolidays, ReadsShiftJisAsItsUtf8Twin) {
  struct Case {
    const char* name;
    std::string_view shiftJis;
    std::string_view utf8;
  };
  // The second byte of \x83\x5C equals an ASCII backslash and must stay part of its character.
  // \x81\x60 becomes U+FF5E, as CP932 maps it, not U+301C.
  const Case cases[] = {
      {"CRLF, a backslash trail byte and the wave dash",
       "01/01 *\x8C\xB3\x93\xFA\r\n03/02  \x83\x5C\x81\x5B\x83\x58 \x81\x60\r\n",
       "01/01 *\xE5\x85\x83\xE6\x97\xA5\r\n03/02  \xE3\x82\xBD\xE3\x83\xBC\xE3\x82\xB9 "
       "\xEF\xBD\x9E\r\n"},
      {"half-width katakana, no final line end", "12/24  \xB2\xCC\xDE",
       "12/24  \xEF\xBD\xB2\xEF\xBE\x8C\xEF\xBE\x9E"},
      // Latin-1 that happens to decode: read so, and the notice shows it.
      {"Latin-1 F\xEAte", "03/02  F\xEAte\n",
       "03/02  F\xE9\xBB\x8E"
       "e\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto parsed = ParseHolidays(c.shiftJis);
    ASSERT_TRUE(std::holds_alternative<HolidayLines>(parsed));
    const HolidayLines& lines = std::get<HolidayLines>(parsed);
    EXPECT_EQ(lines.encoding, HolidaysEncoding::ShiftJis);
    EXPECT_EQ(lines.entries, Parsed(c.utf8));
  }
  EXPECT_EQ(EncodingNotice(HolidaysEncoding::ShiftJis), "read as Shift_JIS (CP932)");
  // UTF-8 is the expected case and gives no notice at all, not an empty one.
  EXPECT_EQ(EncodingNotice(HolidaysEncoding::Utf8), std::nullopt);
}

// \xED\xA0\x80 is the byte pattern of a surrogate, which UTF-8 forbids, and "01/01  \x82" stops at
// a lead byte that has no trail byte.
TEST(ParseHolidays, RefusesTextThatIsNeitherUtf8NorShiftJis) {
  for (const std::string_view bytes :
       {std::string_view("03/02  \xFF\n"), std::string_view("12/24  No\xEBl\n"),
        std::string_view("\xED\xA0\x80"), std::string_view("01/01  \x82"),
        // A byte-order mark says UTF-8, so what follows is not read as Shift_JIS.
        std::string_view("\xEF\xBB\xBF"
                         "01/01 *\x8C\xB3\x93\xFA\n")}) {
    const auto parsed = ParseHolidays(bytes);
    ASSERT_TRUE(std::holds_alternative<HolidaysProblem>(parsed));
    EXPECT_EQ(std::get<HolidaysProblem>(parsed).message,
              "is neither UTF-8 nor Shift_JIS (CP932) text");
  }
}

// Only the space and the tab count as blank. A line holding just U+3000 looks empty on screen but
// is text, and so is a lone carriage return.
TEST(IsBlankLine, BlanksAndTabsAlone) {
  for (const std::u16string_view line : {u"", u" ", u"\t", u"  \t "}) {
    EXPECT_TRUE(IsBlankLine(line));
  }
  for (const std::u16string_view line : {u" x", u"\u3000", u"\r", u"01/01  "}) {
    EXPECT_FALSE(IsBlankLine(line));
  }
}

// Each entry is closed by a line feed, the last one too. That keeps a list of one empty entry,
// "\n", apart from an empty list, "".
TEST(HolidaysFileText, OneLineAnEntryInTheGivenOrder) {
  const std::vector<HolidayEntry> entries{u"12/24  イブ", u"01/01 *元日", u"a\rb", u"", u"  "};
  auto written = HolidaysFileText(entries);
  ASSERT_TRUE(std::holds_alternative<std::string>(written));
  EXPECT_EQ(std::get<std::string>(written),
            "12/24  \xE3\x82\xA4\xE3\x83\x96\n01/01 *\xE5\x85\x83\xE6\x97\xA5\na\rb\n\n  \n");
  EXPECT_EQ(Parsed(std::get<std::string>(written)), entries);
  EXPECT_EQ(std::get<std::string>(HolidaysFileText({})), "");
}

// Each of these would come back changed: a line feed splits the entry, a final carriage return is
// taken for part of the line end, a leading U+FEFF is taken for the file's own mark, and an
// unpaired surrogate has no UTF-8 form. Messages count entries from 1, so the one at index 1 is
// "entry 2".
TEST(HolidaysFileText, RefusesAnEntryThatWouldNotReadBack) {
  struct Case {
    const char* name;
    std::vector<HolidayEntry> entries;
    std::string message;
  };
  const Case cases[] = {
      {"line break", {u"01/01  a", u"02/02  b\nc"}, "entry 2 holds a line break"},
      {"carriage return at the end", {u"03/03  c\r"}, "entry 1 ends in a carriage return"},
      {"byte-order mark first", {u"\uFEFF01/01  a"}, "entry 1 begins with a byte-order mark"},
      {"unpaired surrogate",
       {u"01/01  a", u"04/04  \xD800"},
       "entry 2 holds an unpaired surrogate"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto written = HolidaysFileText(c.entries);
    ASSERT_TRUE(std::holds_alternative<HolidaysProblem>(written));
    EXPECT_EQ(std::get<HolidaysProblem>(written).message, c.message);
  }
  // Further down the file a byte-order mark is text like any other.
  const std::vector<HolidayEntry> later{u"01/01  a", u"\uFEFFb"};
  EXPECT_EQ(Parsed(std::get<std::string>(HolidaysFileText(later))), later);
}

}  // namespace
}  // namespace calsheet
