#include "calendar/holiday_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace calsheet {
namespace {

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
  for (const std::string_view bytes : {std::string_view("03/02  \xFF\n"), std::string_view("\xC3"),
                                       std::string_view("\xED\xA0\x80")}) {
    EXPECT_TRUE(std::holds_alternative<HolidaysProblem>(ParseHolidays(bytes)));
  }
}

}  // namespace
}  // namespace calsheet
