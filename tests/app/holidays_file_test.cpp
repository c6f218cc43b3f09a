/*
 * Checks how the bytes of a holidays file become UTF-16 entries, one for each line, and that bytes
 * which are not UTF-8 give a problem instead. It also checks the order of the built-in national
 * entries.
 */
#include "app/calsheet-render/holidays_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace calsheet::render_tool {
namespace {

// A problem is recorded as a failure before the empty list is returned, so a case that expects no
// entries can't pass by mistake.
std::vector<HolidayEntry> Parsed(std::string_view bytes) {
  auto parsed = ParseHolidays(bytes);
  if (const auto* problem = std::get_if<HolidaysProblem>(&parsed)) {
    ADD_FAILURE() << problem->message;
    return {};
  }
  return std::get<std::vector<HolidayEntry>>(parsed);
}

TEST(ParseHolidays, OneEntryPerLine) {
  struct Case {
    const char* name;
    std::string_view bytes;
    std::vector<HolidayEntry> entries;
  };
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

TEST(ParseHolidays, RefusesTextThatIsNotUtf8) {
  // A byte that UTF-8 never uses, a sequence cut short after its first byte, and the three-byte
  // form of a surrogate, which UTF-8 forbids.
  for (const std::string_view bytes : {std::string_view("03/02  \xFF\n"), std::string_view("\xC3"),
                                       std::string_view("\xED\xA0\x80")}) {
    EXPECT_TRUE(std::holds_alternative<HolidaysProblem>(ParseHolidays(bytes)));
  }
}

TEST(SortedNationalEntries, OrderedByCodeUnitsAsTheListShowsThem) {
  const std::vector<HolidayEntry> entries = SortedNationalEntries();
  ASSERT_EQ(entries.size(), 15u);
  EXPECT_EQ(entries.front(), u"01/01 *元日");
  EXPECT_EQ(entries[9], u"09/15 *敬老の日");
  // Digits come before capital letters in code units, so "09/SYU" follows "09/15" although it is
  // no numbered day.
  EXPECT_EQ(entries[10], u"09/SYU*秋分の日");
  EXPECT_EQ(entries.back(), u"12/23 *天皇誕生日");
  EXPECT_TRUE(std::is_sorted(entries.begin(), entries.end()));
}

}  // namespace
}  // namespace calsheet::render_tool
