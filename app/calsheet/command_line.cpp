#include "app/calsheet/command_line.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace calsheet::command_line {
namespace {

constexpr std::array Options{
    OptionRow{"--national", "table|law",
              "start from the built-in holiday table (the default) or the law in force",
              Key::National},
    OptionRow{"--help", "", "print this help and exit", Key::Help},
    OptionRow{"--version", "", "print the version and exit", Key::Version},
};

// These answer without a window and take no other arguments.
bool Standalone(Key key) {
  return key == Key::Help || key == Key::Version;
}

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

std::vector<std::string_view> Choices(std::string_view value) {
  std::vector<std::string_view> choices;
  if (value.find('|') == std::string_view::npos) return choices;
  for (std::size_t start = 0;;) {
    const std::size_t bar = value.find('|', start);
    choices.push_back(value.substr(start, bar - start));
    if (bar == std::string_view::npos) return choices;
    start = bar + 1;
  }
}

// Empty when the value is one the option accepts.
std::optional<std::string> ValueProblem(const OptionRow& row, std::string_view value) {
  const std::vector<std::string_view> choices = Choices(row.value);
  if (choices.empty() || std::find(choices.begin(), choices.end(), value) != choices.end()) {
    return std::nullopt;
  }
  std::string expected;
  for (std::size_t i = 0; i < choices.size(); ++i) {
    expected += (i == 0 ? "" : i + 1 == choices.size() ? " or " : ", ") + std::string(choices[i]);
  }
  return "bad value " + Quoted(value) + " for " + std::string(row.name) + ": expected " + expected;
}

std::string Spelled(const OptionRow& row) {
  return std::string(row.name) + (row.value.empty() ? "" : " " + std::string(row.value));
}

}  // namespace

std::variant<std::vector<GivenOption>, UsageError> ReadOptions(
    std::span<const std::string_view> arguments, std::span<const OptionRow> table) {
  std::vector<GivenOption> given;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    std::string_view name = argument;
    std::optional<std::string_view> inlineValue;
    if (const auto equals = argument.find('=');
        argument.starts_with("--") && equals != std::string_view::npos) {
      name = argument.substr(0, equals);
      inlineValue = argument.substr(equals + 1);
    }
    const auto row = std::find_if(table.begin(), table.end(),
                                  [name](const OptionRow& option) { return option.name == name; });
    if (row == table.end()) {
      if (argument.size() > 1 && argument.front() == '-') {
        return UsageError{"unknown option " + Quoted(name)};
      }
      return UsageError{"unexpected argument " + Quoted(argument)};
    }
    std::string_view value;
    if (!row->value.empty()) {
      if (inlineValue) {
        value = *inlineValue;
      } else if (i + 1 < arguments.size()) {
        value = arguments[++i];
      } else {
        return UsageError{"option " + std::string(name) + " needs a value"};
      }
      if (auto problem = ValueProblem(*row, value)) return UsageError{std::move(*problem)};
    } else if (inlineValue) {
      return UsageError{"option " + std::string(name) + " takes no value"};
    }
    given.push_back({row->key, row->name, value});
  }
  return given;
}

Command Parse(std::span<const std::string_view> arguments) {
  auto read = ReadOptions(arguments, Options);
  if (auto* error = std::get_if<UsageError>(&read)) return std::move(*error);
  OpenWindow window;
  for (const GivenOption& option : std::get<std::vector<GivenOption>>(read)) {
    if (Standalone(option.key) && arguments.size() != 1) {
      return UsageError{std::string(option.name) + " takes no other arguments"};
    }
    switch (option.key) {
      case Key::Help:
        return ShowHelp{};
      case Key::Version:
        return ShowVersion{};
      case Key::National:
        window.national = option.value == "law" ? NationalTable::Law : NationalTable::Table;
        break;
    }
  }
  return window;
}

Command Parse(int argc, const char* const* argv) {
  const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
  return Parse(arguments);
}

std::string UsageText() {
  std::string window = "  calsheet";
  std::string standalone;
  std::size_t width = 0;
  for (const OptionRow& row : Options) {
    width = std::max(width, Spelled(row).size());
    if (Standalone(row.key)) {
      standalone += (standalone.empty() ? "  calsheet " : " | ") + Spelled(row);
    } else {
      window += " [" + Spelled(row) + "]";
    }
  }
  std::string text =
      "Usage:\n" + window + "\n" + standalone + "\n\n" +
      "Opens the calsheet window, which draws the 101 x 96 calendar sheet of a month\n"
      "over a picture pasted from the clipboard and copies the sheet back.\n\n";
  for (const OptionRow& row : Options) {
    std::string spelled = Spelled(row);
    spelled.resize(width, ' ');
    text += "  " + spelled + "  " + std::string(row.meaning) + "\n";
  }
  text +=
      "\nExit status: 0 when the window is closed or the answer printed, 1 when printing\n"
      "failed, 2 for bad usage.\n";
  return text;
}

std::optional<int> AnswerWithoutWindow(const Command& command) {
  constexpr int BadUsage = 2;
  if (const auto* error = std::get_if<UsageError>(&command)) {
    std::fprintf(stderr, "calsheet: %s\n%s", error->message.c_str(), UsageText().c_str());
    return BadUsage;
  }
  if (std::holds_alternative<ShowHelp>(command)) {
    std::fputs(UsageText().c_str(), stdout);
  } else if (std::holds_alternative<ShowVersion>(command)) {
    std::printf("calsheet %s\n", CALSHEET_VERSION);
  } else {
    return std::nullopt;
  }
  // A full disk or a closed pipe must not pass for a printed answer.
  return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace calsheet::command_line
