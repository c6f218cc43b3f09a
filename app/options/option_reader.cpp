/*
 * Reads command-line arguments against a table of rows and builds the help and the error messages
 * from the same rows. ReadOptionTexts finds an argument's row, takes its value and checks it
 * against the row's choices, stopping at the first error. ReadNumbers is a separate, later step
 * for values that hold numbers. The values found are views into the arguments, so the arguments'
 * bytes must outlive them. The help is laid out in two passes, one to measure the spellings and
 * one to write the lines.
 */
#include "app/options/option_reader.h"

#include <algorithm>
#include <optional>

#include "calendar/quoted.h"

namespace calsheet::options {
namespace {

constexpr std::size_t HelpWidth = 80;
constexpr std::size_t Indent = 2;
constexpr std::size_t ColumnGap = 2;
// A spelling wider than this puts its meaning on the lines below it, so that one long option
// does not squeeze every meaning into a narrow column.
constexpr std::size_t WidestSpellingInColumn = 28;

// Splits "table|law" into its two choices. A value name without a bar, such as OUTPUT, gives an
// empty list, which ValueProblem takes to mean that any value will do.
std::vector<std::string_view> Choices(std::string_view value) {
  std::vector<std::string_view> choices;
  if (value.find('|') == std::string_view::npos) return choices;
  for (std::size_t start = 0;;) {
    const std::size_t bar = value.find('|', start);
    // For the last choice bar is npos, and npos - start is still at least the length left, so
    // substr takes the rest.
    choices.push_back(value.substr(start, bar - start));
    if (bar == std::string_view::npos) return choices;
    start = bar + 1;
  }
}

// Empty when the value is one the option accepts.
std::optional<std::string> ValueProblem(const OptionText& text, std::string_view value) {
  const std::vector<std::string_view> choices = Choices(text.value);
  if (choices.empty() || std::find(choices.begin(), choices.end(), value) != choices.end()) {
    return std::nullopt;
  }
  std::string expected;
  for (std::size_t i = 0; i < choices.size(); ++i) {
    // Two choices read "a or b", three "a, b or c".
    expected += (i == 0 ? "" : i + 1 == choices.size() ? " or " : ", ") + std::string(choices[i]);
  }
  return "bad value " + Quoted(value) + " for " + std::string(text.name) + ": expected " + expected;
}

// The words of `text` in lines of at most `width` columns (a longer word stands alone).
std::vector<std::string> Wrapped(std::string_view text, std::size_t width) {
  // Starting from one empty line keeps the result from ever being empty; OptionsHelp calls front()
  // on it even when a meaning is blank.
  std::vector<std::string> lines(1);
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find(' ', start), text.size());
    const std::string_view word = text.substr(start, end - start);
    start = end + 1;
    // A leading space or a second space in a row gives an empty word; dropping it shrinks runs of
    // spaces to one.
    if (word.empty()) continue;
    // The 1 is the space before the word: at width 10, a line of 5 takes a word of 4 but not one
    // of 5. An empty line takes its word whatever the length, so an overlong word does not leave a
    // blank line above it.
    if (!lines.back().empty() && lines.back().size() + 1 + word.size() > width)
      lines.emplace_back();
    if (!lines.back().empty()) lines.back() += ' ';
    lines.back() += word;
  }
  return lines;
}

std::optional<std::int32_t> WholeNumber(std::string_view digits, const NumberLimits& limits) {
  // The length is checked before the sum, which keeps the sum from overflowing: nine digits reach
  // 999999999 at most. Leading zeros count, so 0000000012, ten digits long, is refused under the
  // default limit.
  if (digits.empty() || digits.size() > limits.digits) return std::nullopt;
  std::int64_t value = 0;
  for (const char digit : digits) {
    if (digit < '0' || digit > '9') return std::nullopt;
    value = value * 10 + (digit - '0');
  }
  if (value < limits.least || value > limits.most) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::optional<std::array<std::int32_t, 2>> Numbers(std::string_view value,
                                                   const NumberLimits& limits) {
  const std::size_t split = limits.form == NumberForm::Pair   ? value.find_first_of("xX")
                            : limits.form == NumberForm::Span  ? value.find(':')
                            : limits.form == NumberForm::Point ? value.find(',')
                                                               : std::string_view::npos;
  // These two forms need both numbers; a Span may go without its separator.
  if ((limits.form == NumberForm::Pair || limits.form == NumberForm::Point) &&
      split == std::string_view::npos) {
    return std::nullopt;
  }
  // Without a separator, substr(0, npos) is the whole value, so One and a Span of one need no case
  // here. "4x3" splits at 1 into "4" and "3"; "4x3x2" leaves "3x2" as the second part, which
  // WholeNumber refuses for its letter.
  const auto first = WholeNumber(value.substr(0, split), limits);
  if (!first) return std::nullopt;
  if (limits.form == NumberForm::One) return std::array{*first, 0};
  const auto second =
      split == std::string_view::npos ? first : WholeNumber(value.substr(split + 1), limits);
  // The order matters only for a Span: 2030:2024 is refused, while a Pair of 4x3 passes.
  if (!second || (limits.form == NumberForm::Span && *first > *second)) return std::nullopt;
  return std::array{*first, *second};
}

}  // namespace

std::string WithLimits(std::string_view text, const NumberLimits& limits) {
  std::string shown(text);
  // Only the first "{}" is replaced, and a text without one comes back as it was. Limits of 1 and
  // 12 put "1 to 12" in its place.
  if (const std::size_t at = shown.find("{}"); at != std::string::npos) {
    shown.replace(at, 2, std::to_string(limits.least) + " to " + std::to_string(limits.most));
  }
  return shown;
}

std::variant<std::array<std::int32_t, 2>, UsageError> ReadNumbers(const OptionText& text,
                                                                  std::string_view value) {
  if (auto numbers = Numbers(value, text.numbers)) return *numbers;
  return UsageError{"bad " + std::string(text.numbers.noun) + " " + Quoted(value) + ": expected " +
                    WithLimits(text.numbers.expected, text.numbers)};
}

std::variant<std::vector<FoundOption>, UsageError> ReadOptionTexts(
    std::span<const std::string_view> arguments, std::span<const OptionText> texts) {
  std::vector<FoundOption> found;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    std::string_view name = argument;
    std::optional<std::string_view> inlineValue;
    // Only an argument with two dashes is split, and at its first "=": --output=a=b has the value
    // a=b, while -o=x is looked up whole.
    if (const auto equals = argument.find('=');
        argument.starts_with("--") && equals != std::string_view::npos) {
      name = argument.substr(0, equals);
      inlineValue = argument.substr(equals + 1);
    }
    const auto row = std::find_if(texts.begin(), texts.end(), [name](const OptionText& text) {
      return text.name == name || (!text.alias.empty() && text.alias == name);
    });
    if (row == texts.end()) {
      // A lone "-" that no row names is reported as an unexpected argument, not as an unknown
      // option.
      if (argument.size() > 1 && argument.front() == '-') {
        return UsageError{"unknown option " + Quoted(name)};
      }
      return UsageError{"unexpected argument " + Quoted(argument)};
    }
    std::string_view value;
    if (!row->value.empty()) {
      // The optional tells an empty value from a missing one: "--output=" gives an empty value and
      // does not take the next argument.
      if (inlineValue) {
        value = *inlineValue;
      } else if (i + 1 < arguments.size()) {
        // Stepping i past the value keeps the loop from reading it again as an option.
        value = arguments[++i];
      } else {
        return UsageError{"option " + std::string(name) + " needs a value"};
      }
      if (auto problem = ValueProblem(*row, value)) return UsageError{std::move(*problem)};
    } else if (inlineValue) {
      return UsageError{"option " + std::string(name) + " takes no value"};
    }
    // An option given twice makes two entries in the order given; choosing between them is left to
    // the program.
    found.push_back({static_cast<std::size_t>(row - texts.begin()), value});
  }
  return found;
}

// OptionsHelp uses this both to measure and to print, so the column fits what is shown.
std::string Spelled(const OptionText& text) {
  std::string spelled = text.alias.empty() ? "" : std::string(text.alias) + ", ";
  spelled += text.name;
  if (!text.value.empty()) spelled += " " + std::string(text.value);
  return spelled;
}

std::string OptionsHelp(std::span<const OptionText> texts) {
  std::size_t column = 0;
  for (const OptionText& text : texts) {
    const std::size_t width = Spelled(text).size();
    // A wider spelling has no say in the column: widths of 10, 20 and 35 give a column of 20, and
    // meanings start at 2 + 20 + 2 = 24.
    if (width <= WidestSpellingInColumn) column = std::max(column, width);
  }
  const std::size_t meaningStart = Indent + column + ColumnGap;
  std::string help;
  for (const OptionText& text : texts) {
    std::string line = std::string(Indent, ' ') + Spelled(text);
    // The column is at most 28, so meanings start no further than 32 and have at least 48 columns;
    // the subtraction cannot go below zero.
    const std::vector<std::string> meaning =
        Wrapped(WithLimits(text.meaning, text.numbers), HelpWidth - meaningStart);
    std::size_t first = 0;
    // True when the spelling fits the column. Otherwise first stays 0 and the whole meaning goes
    // on the lines below.
    if (line.size() + ColumnGap <= meaningStart) {
      line.resize(meaningStart, ' ');
      line += meaning.front();
      first = 1;
    }
    help += line + "\n";
    for (std::size_t i = first; i < meaning.size(); ++i) {
      help += std::string(meaningStart, ' ') + meaning[i] + "\n";
    }
  }
  return help;
}

std::string UsageErrorLine(std::string_view program, std::string_view message) {
  return std::string(program) + ": " + std::string(message) + " (see " + std::string(program) +
         " --help)";
}

}  // namespace calsheet::options
