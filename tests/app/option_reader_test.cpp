/*
 * Checks the table-driven reader of options against a small table of its own. Reading gives either
 * the options in the order they were typed, with their keys and values, or a usage error with one
 * message. The same kind of table also yields the help text, whose columns and line breaks are
 * checked here. The last test covers the line that wraps a usage error for the user.
 */
#include "app/options/option_reader.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <sstream>
#include <string_view>
#include <vector>

namespace calsheet::options {
namespace {

enum class Key { Flag, Name, Tone, Output };

// The second text decides what an option accepts: empty for no value, words parted by "|" for a
// fixed choice, anything else for free text. The fourth, where present, is a short alias.
constexpr std::array<OptionRow<Key>, 4> Table{{
    {{"--flag", "", "a flag"}, Key::Flag},
    {{"--name", "TEXT", "a name"}, Key::Name},
    {{"--tone", "warm|cool|grey", "a tone"}, Key::Tone},
    {{"--output", "FILE", "where to write", "-o"}, Key::Output},
}};

ReadResult<Key> Read(std::initializer_list<std::string_view> arguments) {
  const std::vector<std::string_view> list(arguments);
  return ReadOptions<Key>(list, Table);
}

TEST(OptionReader, TakesValuesInEverySpelling) {
  // Seven arguments make five options: the first --flag is the value of --name, and x=y that of
  // -o. "--name=" gives an empty value, which differs from giving none.
  const auto read = Read({"--name", "--flag", "--tone=grey", "--flag", "--name=", "-o", "x=y"});
  ASSERT_TRUE(std::holds_alternative<std::vector<GivenOption<Key>>>(read));
  const auto& given = std::get<std::vector<GivenOption<Key>>>(read);
  ASSERT_EQ(given.size(), 5u);
  // A value is taken as it stands, even when it looks like an option.
  EXPECT_EQ(given[0].name, "--name");
  EXPECT_EQ(given[0].value, "--flag");
  EXPECT_EQ(given[1].name, "--tone");
  EXPECT_EQ(given[1].value, "grey");
  EXPECT_EQ(given[2].key, Key::Flag);
  EXPECT_EQ(given[3].value, "");
  // An alias is reported by the table's own name; "=" belongs to the value after a short option.
  EXPECT_EQ(given[4].key, Key::Output);
  EXPECT_EQ(given[4].name, "--output");
  EXPECT_EQ(given[4].value, "x=y");
}

TEST(OptionReader, NamesEachProblemInOneLine) {
  struct Case {
    std::initializer_list<std::string_view> arguments;
    const char* message;
  };
  // A fixed choice must match a whole word in the same case, so neither "warmer" nor "Warm" passes
  // for warm. "=" splits long options only, hence "-o=x" is unknown as a whole. A missing value is
  // reported under the spelling that was typed, -o and not --output.
  const Case cases[] = {
      {{"--tone", "warmer"}, "bad value \"warmer\" for --tone: expected warm, cool or grey"},
      {{"--tone="}, "bad value \"\" for --tone: expected warm, cool or grey"},
      {{"--tone", "Warm"}, "bad value \"Warm\" for --tone: expected warm, cool or grey"},
      {{"--flag", "--tone"}, "option --tone needs a value"},
      {{"--name"}, "option --name needs a value"},
      {{"-o"}, "option -o needs a value"},
      {{"--flag=on"}, "option --flag takes no value"},
      {{"--frobnicate=1"}, "unknown option \"--frobnicate\""},
      {{"-o=x"}, "unknown option \"-o=x\""},
      {{"--"}, "unknown option \"--\""},
      {{"-"}, "unexpected argument \"-\""},
      {{"stray"}, "unexpected argument \"stray\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const auto read = Read(c.arguments);
    ASSERT_TRUE(std::holds_alternative<UsageError>(read));
    EXPECT_EQ(std::get<UsageError>(read).message, c.message);
  }
}

TEST(OptionReader, HelpAlignsMeaningsAndWrapsWithin80Columns) {
  constexpr std::array<OptionRow<Key>, 3> rows{{
      {{"--name", "TEXT", "short"}, Key::Name},
      {{"--output", "FILE",
        "a meaning long enough to need a second line and then a third one, so that the wrapping "
        "of words shows, with no word cut in two",
        "-o"},
       Key::Output},
      {{"--a-spelling-too-wide-for-the-column", "VALUE", "below it"}, Key::Flag},
  }};
  const std::string help = OptionsHelp<Key>(rows);
  std::istringstream lines(help);
  std::vector<std::string> all;
  for (std::string line; std::getline(lines, line);) {
    // Bytes equal columns here because the rows are plain ASCII.
    EXPECT_LE(line.size(), 80u) << line;
    all.push_back(line);
  }
  ASSERT_EQ(all.size(), 6u) << help;
  EXPECT_EQ(all[0], "  --name TEXT        short");
  EXPECT_EQ(all[1].rfind("  -o, --output FILE  a meaning", 0), 0u) << all[1];
  // Meanings start at column 21: "  -o, --output FILE" takes 19 and two spaces follow. The third
  // row is too wide for that, so it does not push the column out, and its meaning goes on a line
  // of its own.
  EXPECT_EQ(all[2].find_first_not_of(' '), 21u) << all[2];
  EXPECT_EQ(all[4], "  --a-spelling-too-wide-for-the-column VALUE");
  EXPECT_EQ(all[5], std::string(21, ' ') + "below it");
}

TEST(OptionReader, UsageErrorLineEndsWithTheHint) {
  EXPECT_EQ(UsageErrorLine("calsheet", "unknown option \"-x\""),
            "calsheet: unknown option \"-x\" (see calsheet --help)");
}

}  // namespace
}  // namespace calsheet::options
