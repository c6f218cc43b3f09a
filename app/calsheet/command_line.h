#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "app/options/option_reader.h"
#include "app/options/settings_file.h"
#include "calendar/national_table.h"

namespace calsheet::command_line {

// The window opens. An option that shapes how it starts becomes a field here.
struct OpenWindow {
  NationalTable national = NationalTable::Table;
  // The holidays file whose entries the holiday list starts with, as given.
  std::optional<std::string> holidaysPath;
  // The government's published list of national holidays, under the law only, as given.
  std::optional<std::string> officialListPath;
  // Where the window keeps a national table the user switches to, as bytes; none when the
  // environment names no folder for it.
  std::optional<std::string> settingsPath;
};
struct ShowHelp {};
struct ShowVersion {};
using options::UsageError;

using Command = std::variant<OpenWindow, ShowHelp, ShowVersion, UsageError>;

// Reads the arguments after the program name, over what the settings file says. Needs no display
// and no Qt, so main() can answer --help and --version before any application object exists.
Command Parse(std::span<const std::string_view> arguments, const options::Settings& settings = {});
// The same, with this user's settings file read (and its problems named) for a window.
Command Parse(int argc, const char* const* argv);

std::string UsageText();

// Prints what a command other than OpenWindow asks for and gives the exit status; none for
// OpenWindow.
std::optional<int> AnswerWithoutWindow(const Command& command);

}  // namespace calsheet::command_line
