/*
 * Turns the arguments and settings into one Command, and answers the commands that need no window.
 * A single table of option rows drives both the reading and the usage text, so the two name the
 * same options. A usage error is a value of the same variant, handed back by Parse and printed
 * only by AnswerWithoutWindow.
 */
#include "app/calsheet/command_line.h"

#include <algorithm>
#include <array>
#include <vector>

#include "app/options/program_answer.h"
#include "calendar/text_encoding.h"

namespace calsheet::command_line {
namespace {

using options::OptionRow;

enum class Key { Help, Version, National, OfficialList, Holidays };

// The usage text lists the rows in this order. A new row needs a larger array size and, if it
// brings a new key, a case in the switch of Parse.
constexpr std::array<OptionRow<Key>, 5> Options{{
    {{"--national", "table|law",
      "start from the built-in holiday table (the default) or the law in force"},
     Key::National},
    {{"--official-list", "FILE",
      "with --national law, the government's published list of national holidays (CSV, "
      "Y/M/D,NAME a line, CP932 or UTF-8) in place of the law for the years it lists"},
     Key::OfficialList},
    {{"--holidays", "FILE",
      "start the holiday list with the entries of FILE, a holidays file as calsheet-render "
      "reads it, in place of the national holidays"},
     Key::Holidays},
    {{"--help", "", "print this help and exit", "-h"}, Key::Help},
    {{"--version", "", "print the version and exit"}, Key::Version},
}};

// These answer without a window and take no other arguments.
bool Standalone(Key key) {
  return key == Key::Help || key == Key::Version;
}

}  // namespace

Command Parse(std::span<const std::string_view> arguments, const options::Settings& settings) {
  auto read = options::ReadOptions<Key>(arguments, Options);
  if (auto* error = std::get_if<UsageError>(&read)) return std::move(*error);
  OpenWindow window;
  // The settings give only the starting value; a --national among the arguments overwrites it in
  // the loop below.
  window.national = settings.national.value_or(NationalTable::Table);
  for (const auto& option : std::get<std::vector<options::GivenOption<Key>>>(read)) {
    // Counts the arguments as given, so --help --version is refused with a message that names
    // --help, the first of the two reached.
    if (Standalone(option.key) && arguments.size() != 1) {
      return UsageError{std::string(option.name) + " takes no other arguments"};
    }
    switch (option.key) {
      case Key::Help:
        return ShowHelp{};
      case Key::Version:
        return ShowVersion{};
      case Key::National:
        // The reader has checked the value against the row's choices.
        window.national = NationalTableNamed(Utf8ToUtf16(option.value)).value();
        break;
      case Key::OfficialList:
        window.officialListPath = std::string(option.value);
        break;
      case Key::Holidays:
        window.holidaysPath = std::string(option.value);
        break;
    }
  }
  // The published list stands in for the law's own days, so it needs the law.
  if (window.officialListPath && window.national != NationalTable::Law) {
    return UsageError{"--official-list goes only with --national law"};
  }
  return window;
}

Command Parse(int argc, const char* const* argv) {
  // Skips the program name; with argc 0 both ends are argv and the list is empty, where a fixed
  // step of one would start past the end.
  const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
  Command command = Parse(arguments);
  if (!std::holds_alternative<OpenWindow>(command)) return command;
  command = Parse(arguments, options::ReadSettingsFile("calsheet"));
  // The second pass yields a window again: the settings change only the national table, and an
  // --official-list that got through the first pass came with its own --national law, which
  // overrides them.
  std::get<OpenWindow>(command).settingsPath = options::SettingsFilePath();
  return command;
}

// Builds two usage lines in one walk over the rows: the window's options each go in brackets after
// the program name, while the standalone ones are joined by name alone, as in calsheet --help |
// --version.
std::string UsageText() {
  std::string window = "  calsheet";
  std::string standalone;
  for (const OptionRow<Key>& row : Options) {
    if (Standalone(row.key)) {
      standalone += (standalone.empty() ? "  calsheet " : " | ") + std::string(row.text.name);
    } else {
      window += " [" + options::Spelled(row.text) + "]";
    }
  }
  return "Usage:\n" + window + "\n" + standalone + "\n\n" +
         "Opens the calsheet window, which draws the 101 x 96 calendar sheet of a month\n"
         "over a picture pasted from the clipboard and copies the sheet back.\n\n" +
         options::OptionsHelp<Key>(Options) +
         "\nExit status: 0 when the window is closed or the answer printed, 1 when printing\n"
         "failed or no display could be opened, 2 for bad usage or a holidays file or list\n"
         "that cannot be read.\n";
}

std::optional<int> AnswerWithoutWindow(const Command& command) {
  constexpr std::string_view Program = "calsheet";
  if (const auto* error = std::get_if<UsageError>(&command)) {
    return options::AnswerUsageError(Program, *error);
  }
  if (std::holds_alternative<ShowHelp>(command)) return options::AnswerHelp(Program, UsageText());
  if (std::holds_alternative<ShowVersion>(command)) return options::AnswerVersion(Program);
  // Reached by OpenWindow alone. Another alternative added to Command needs its own branch above,
  // or main would take it for a window and std::get would throw.
  return std::nullopt;
}

}  // namespace calsheet::command_line
