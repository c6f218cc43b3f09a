#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calendar/national_table.h"

namespace calsheet::command_line {

// The window opens. An option that shapes how it starts becomes a field here.
struct OpenWindow {
  NationalTable national = NationalTable::Table;
};
struct ShowHelp {};
struct ShowVersion {};
struct UsageError {
  std::string message;  // one line
};

using Command = std::variant<OpenWindow, ShowHelp, ShowVersion, UsageError>;

// Reads the arguments after the program name. Needs no display and no Qt, so main() can answer
// --help and --version before any application object exists.
Command Parse(std::span<const std::string_view> arguments);
Command Parse(int argc, const char* const* argv);

std::string UsageText();

// Prints what a command other than OpenWindow asks for and gives the exit status; none for
// OpenWindow.
std::optional<int> AnswerWithoutWindow(const Command& command);

// The table behind Parse and UsageText: a new option is one more row, and one more case where
// Parse gives the rows their meaning.
enum class Key { Help, Version, National };

struct OptionRow {
  std::string_view name;
  // The value's name in the usage; empty when the option takes none. Choices separated by "|"
  // ("table|law") are the only values accepted.
  std::string_view value;
  std::string_view meaning;
  Key key;
};

struct GivenOption {
  Key key;
  std::string_view name;
  std::string_view value;  // empty for an option that takes none
};

// Checks the arguments' names and values against `table`, in order; gives them no meaning.
std::variant<std::vector<GivenOption>, UsageError> ReadOptions(
    std::span<const std::string_view> arguments, std::span<const OptionRow> table);

}  // namespace calsheet::command_line
