#include "app/options/settings_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace calsheet::options {
namespace {

TEST(SettingsFile, LinesReadAndTheirProblemsNamed) {
  struct Case {
    const char* what;
    std::string text;
    std::optional<NationalTable> national;
    std::vector<std::pair<std::size_t, std::string>> warnings;
  };
  const Case cases[] = {
      {"empty", "", std::nullopt, {}},
      {"law", "national = law\n", NationalTable::Law, {}},
      {"table, no blanks, no line end", "national=table", NationalTable::Table, {}},
      {"comments, blanks, tabs and CRLF",
       "\xEF\xBB\xBF# mine\r\n\r\n   \n\tnational\t=  law \r\n",
       NationalTable::Law,
       {}},
      {"the later line holds", "national = law\nnational = table\n", NationalTable::Table, {}},
      {"a bad key and a bad value, and the rest applies",
       "colour = red\nnational = Law\nnational = law\n",
       NationalTable::Law,
       {{1, "unknown key \"colour\""},
        {2, "bad value \"Law\" for national: expected table or law"}}},
      {"lines that are no key = value",
       "national law\n= law\n# fine\nnational = l\xE9\n",
       std::nullopt,
       {{1, "expected key = value, not \"national law\""},
        {2, "expected key = value, not \"= law\""},
        {4, "not UTF-8 text"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ReadSettings read = ParseSettings(c.text);
    EXPECT_EQ(read.settings.national, c.national);
    std::vector<std::pair<std::size_t, std::string>> warnings;
    for (const SettingsWarning& warning : read.warnings) {
      warnings.emplace_back(warning.line, warning.message);
    }
    EXPECT_EQ(warnings, c.warnings);
  }
}

TEST(SettingsFile, PathFollowsTheXdgRules) {
  struct Case {
    const char* xdgConfigHome;
    const char* home;
    std::optional<std::string> path;
  };
  const Case cases[] = {
      {"/x/conf", "/home/u", "/x/conf/calsheet/calsheet.conf"},
      {"conf", "/home/u", "/home/u/.config/calsheet/calsheet.conf"},
      {"", "/home/u", "/home/u/.config/calsheet/calsheet.conf"},
      {nullptr, "/home/caf\xE9", "/home/caf\xE9/.config/calsheet/calsheet.conf"},
      {nullptr, nullptr, std::nullopt},
      {"conf", "", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.xdgConfigHome ? c.xdgConfigHome : "(unset)") + " " +
                 (c.home ? c.home : "(unset)"));
    EXPECT_EQ(SettingsFilePath(c.xdgConfigHome, c.home), c.path);
  }
}

TEST(SettingsFile, WritingOneKeyKeepsEveryOtherLine) {
  struct Case {
    const char* what;
    std::string before;
    std::string after;
  };
  const Case cases[] = {
      {"a new file", "", "national = law\n"},
      {"added at the end", "# mine\nother = 1", "# mine\nother = 1\nnational = law\n"},
      {"rewritten in place",
       "# mine\r\n national=table \r\n\n#national = table\nlater = x\n",
       "# mine\r\nnational = law\r\n\n#national = table\nlater = x\n"},
      {"every line of the key", "national = table\nx = 1\nnational = bad", 
       "national = law\nx = 1\nnational = law"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string after = WithSetting(c.before, "national", "law");
    EXPECT_EQ(after, c.after);
    EXPECT_EQ(ParseSettings(after).settings.national, NationalTable::Law);
  }
}

}  // namespace
}  // namespace calsheet::options
