#include "app/calsheet/command_line.h"

#include <gtest/gtest.h>

#include <array>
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
  EXPECT_TRUE(std::holds_alternative<ShowVersion>(ParseList({"--version"})));
}

TEST(CommandLine, NationalTableShapesTheWindow) {
  const auto table = [](std::initializer_list<std::string_view> arguments) {
    const Command command = ParseList(arguments);
    EXPECT_TRUE(std::holds_alternative<OpenWindow>(command));
    return std::holds_alternative<OpenWindow>(command) ? std::get<OpenWindow>(command).national
                                                       : NationalTable::Table;
  };
  EXPECT_EQ(table({}), NationalTable::Table);
  EXPECT_EQ(table({"--national", "law"}), NationalTable::Law);
  EXPECT_EQ(table({"--national=table"}), NationalTable::Table);
  EXPECT_TRUE(std::holds_alternative<UsageError>(ParseList({"--national", "Law"})));
  EXPECT_TRUE(std::holds_alternative<UsageError>(ParseList({"--national"})));
}

TEST(CommandLine, ParsesMainsArgumentsAfterTheProgramName) {
  const char* const argv[] = {"calsheet", "--version"};
  EXPECT_TRUE(std::holds_alternative<ShowVersion>(Parse(2, argv)));
  EXPECT_TRUE(std::holds_alternative<OpenWindow>(Parse(1, argv)));
  EXPECT_TRUE(std::holds_alternative<OpenWindow>(Parse(0, argv)));
}

TEST(CommandLine, BadUsageNamesTheProblemInOneLine) {
  struct Case {
    std::initializer_list<std::string_view> arguments;
    const char* message;
  };
  const Case cases[] = {
      {{"--frobnicate"}, "unknown option \"--frobnicate\""},
      {{"--frobnicate=1"}, "unknown option \"--frobnicate\""},
      {{"-h"}, "unknown option \"-h\""},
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
  for (const char* option : {"  --help  ", "  --version  ", "calsheet --help | --version\n"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
}

// Options with values come with the next option the window takes; the reading is ready for them.
class ReadOptionsTest : public ::testing::Test {
 protected:
  static constexpr std::array Table{
      OptionRow{"--flag", "", "", Key::Help},
      OptionRow{"--name", "TEXT", "", Key::Version},
      OptionRow{"--tone", "warm|cool|grey", "", Key::Version},
  };

  static std::variant<std::vector<GivenOption>, UsageError> Read(
      std::initializer_list<std::string_view> arguments) {
    const std::vector<std::string_view> list(arguments);
    return ReadOptions(list, Table);
  }
};

TEST_F(ReadOptionsTest, TakesValuesInBothSpellings) {
  const auto read = Read({"--name", "--flag", "--tone=grey", "--flag", "--name="});
  ASSERT_TRUE(std::holds_alternative<std::vector<GivenOption>>(read));
  const auto& given = std::get<std::vector<GivenOption>>(read);
  ASSERT_EQ(given.size(), 4u);
  // A value is taken as it stands, even when it looks like an option.
  EXPECT_EQ(given[0].name, "--name");
  EXPECT_EQ(given[0].value, "--flag");
  EXPECT_EQ(given[1].name, "--tone");
  EXPECT_EQ(given[1].value, "grey");
  EXPECT_EQ(given[2].name, "--flag");
  EXPECT_EQ(given[2].key, Key::Help);
  EXPECT_EQ(given[3].name, "--name");
  EXPECT_EQ(given[3].value, "");
}

TEST_F(ReadOptionsTest, RefusesValuesOutsideTheSetAndMissingOnes) {
  struct Case {
    std::initializer_list<std::string_view> arguments;
    const char* message;
  };
  const Case cases[] = {
      {{"--tone", "warmer"}, "bad value \"warmer\" for --tone: expected warm, cool or grey"},
      {{"--tone="}, "bad value \"\" for --tone: expected warm, cool or grey"},
      {{"--tone", "Warm"}, "bad value \"Warm\" for --tone: expected warm, cool or grey"},
      {{"--flag", "--tone"}, "option --tone needs a value"},
      {{"--name"}, "option --name needs a value"},
      {{"--flag=on"}, "option --flag takes no value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const auto read = Read(c.arguments);
    ASSERT_TRUE(std::holds_alternative<UsageError>(read));
    EXPECT_EQ(std::get<UsageError>(read).message, c.message);
  }
}

}  // namespace
}  // namespace calsheet::command_line
