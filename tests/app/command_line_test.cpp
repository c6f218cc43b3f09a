/*
 * Checks which single outcome the arguments of calsheet lead to: opening the window with its
 * settings, showing the help or the version, or a usage error with a message. The outcome is a
 * variant, so each test first asks which alternative it holds and then reads the fields of that
 * one. Most tests go through a small helper that passes the arguments without a program name,
 * while one calls the overload for main's count and array. The last test checks the usage text
 * itself.
 */
#include "app/calsheet/command_line.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>
#include <vector>

namespace calsheet::command_line {
namespace {

Command ParseList(std::initializer_list<std::string_view> arguments) {
  const std::vector<std::string_view> list(arguments);
  return Parse(list);
}

TEST(CommandLine, NoArgumentsOpenTheWindow) {
  EXPECT_TRUE(std::holds_alternative<OpenWindow>(ParseList({})));
}

TEST(CommandLine, HelpAndVersionStandAlone) {
  EXPECT_TRUE(std::holds_alternative<ShowHelp>(ParseList({"--help"})));
  EXPECT_TRUE(std::holds_alternative<ShowHelp>(ParseList({"-h"})));
  EXPECT_TRUE(std::holds_alternative<ShowVersion>(ParseList({"--version"})));
}

TEST(CommandLine, NationalTableShapesTheWindow) {
  // Reads the table only if the window is to open, as std::get on another alternative would throw
  // and end the test. The fallback equals a value that some checks expect, but the failed EXPECT
  // has been recorded by then.
  const auto table = [](std::initializer_list<std::string_view> arguments) {
    const Command command = ParseList(arguments);
    EXPECT_TRUE(std::holds_alternative<OpenWindow>(command));
    return std::holds_alternative<OpenWindow>(command) ? std::get<OpenWindow>(command).national
                                                       : NationalTable::Table;
  };
  EXPECT_EQ(table({}), NationalTable::Table);
  EXPECT_EQ(table({"--national", "law"}), NationalTable::Law);
  EXPECT_EQ(table({"--national=table"}), NationalTable::Table);
  // The value must match in case as well: "law" is taken, "Law" is not.
  EXPECT_TRUE(std::holds_alternative<UsageError>(ParseList({"--national", "Law"})));
  EXPECT_TRUE(std::holds_alternative<UsageError>(ParseList({"--national"})));
}

TEST(CommandLine, HolidaysFileIsTakenAsGiven) {
  const auto path = [](std::initializer_list<std::string_view> arguments) {
    const Command command = ParseList(arguments);
    EXPECT_TRUE(std::holds_alternative<OpenWindow>(command));
    return std::holds_alternative<OpenWindow>(command) ? std::get<OpenWindow>(command).holidaysPath
                                                       : std::nullopt;
  };
  EXPECT_EQ(path({}), std::nullopt);
  EXPECT_EQ(path({"--holidays", "mine.txt"}), "mine.txt");
  EXPECT_EQ(path({"--holidays=my holidays.txt", "--national", "law"}), "my holidays.txt");
  // A value is taken as it stands, even one that looks like an option.
  EXPECT_EQ(path({"--holidays", "--national"}), "--national");
  // The lambda above returns the path alone, so this checks that a table given beside it is kept
  // too.
  const Command both = ParseList({"--national", "law", "--holidays", "h.txt"});
  ASSERT_TRUE(std::holds_alternative<OpenWindow>(both));
  EXPECT_EQ(std::get<OpenWindow>(both).national, NationalTable::Law);
  EXPECT_TRUE(std::holds_alternative<UsageError>(ParseList({"--holidays"})));
}

TEST(CommandLine, ParsesMainsArgumentsAfterTheProgramName) {
  const char* const argv[] = {"calsheet", "--version"};
  EXPECT_TRUE(std::holds_alternative<ShowVersion>(Parse(2, argv)));
  EXPECT_TRUE(std::holds_alternative<OpenWindow>(Parse(1, argv)));
  // With a count of 0 there is not even a program name to skip; taking one off regardless would
  // give a negative length.
  EXPECT_TRUE(std::holds_alternative<OpenWindow>(Parse(0, argv)));
}

TEST(CommandLine, BadUsageNamesTheProblemInOneLine) {
  // The list member only refers to its array, which lives as long as cases because it is
  // initialised in place. Cases copied into a vector would be left pointing at arrays already
  // gone.
  struct Case {
    std::initializer_list<std::string_view> arguments;
    const char* message;
  };
  // An unexpected argument is reported ahead of the rule that --version stands alone, whichever
  // comes first. A short -h is named as --help, and an unknown option loses its "=1".
  const Case cases[] = {
      {{"--frobnicate"}, "unknown option \"--frobnicate\""},
      {{"--frobnicate=1"}, "unknown option \"--frobnicate\""},
      {{"-x"}, "unknown option \"-x\""},
      {{"-h", "--national", "law"}, "--help takes no other arguments"},
      {{"--"}, "unknown option \"--\""},
      {{"sheet.png"}, "unexpected argument \"sheet.png\""},
      {{"-"}, "unexpected argument \"-\""},
      {{"--help=yes"}, "option --help takes no value"},
      {{"--help", "--version"}, "--help takes no other arguments"},
      {{"--version", "x"}, "unexpected argument \"x\""},
      {{"x", "--version"}, "unexpected argument \"x\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const Command command = ParseList(c.arguments);
    ASSERT_TRUE(std::holds_alternative<UsageError>(command));
    const std::string& message = std::get<UsageError>(command).message;
    EXPECT_EQ(message, c.message);
  }
}

TEST(CommandLine, UsageListsEveryOption) {
  const std::string usage = UsageText();
  EXPECT_EQ(usage.rfind("Usage:\n", 0), 0u);
  for (const char* option : {"  -h, --help  ", "  --version  ", "calsheet --help | --version\n",
                             "[--holidays FILE]", "  --holidays FILE  "}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
}

}  // namespace
}  // namespace calsheet::command_line
