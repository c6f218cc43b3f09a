#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace calsheet::options {

// How a value holds whole numbers: decimal digits only, no sign, no blank, no point.
enum class NumberForm {
  None,  // the value is no number
  One,   // "12"
  Pair,  // "4x3" or "4X3": two numbers
  Span,  // "2024" or "2024:2030": one, or a first and a last no smaller than it
  Point,  // "120,40": two numbers
};

// The numbers an option's value may hold, and how its help and its message say so. In `expected`
// and in the option's meaning, "{}" stands for "LEAST to MOST".
struct NumberLimits {
  NumberForm form = NumberForm::None;
  std::int32_t least = 0;
  std::int32_t most = 0;
  std::string_view noun;      // the message "bad NOUN "VALUE": expected EXPECTED"
  std::string_view expected;  // "a whole number from {}"
  std::size_t digits = 9;     // at most, leading zeros included
};

// How one option is spelled and explained; the reader and the help both work from this alone.
struct OptionText {
  std::string_view name;  // "--output"
  // The value's name in the help; empty when the option takes none. Choices separated by "|"
  // ("table|law") are the only values accepted.
  std::string_view value;
  std::string_view meaning;  // one sentence; the help wraps it
  std::string_view alias{};  // a short spelling such as "-o"
  NumberLimits numbers{};    // for a value of whole numbers
};

// A program's option: a new option is one more row of its table, and one more case where the
// program gives the rows their meaning.
template <typename Key>
struct OptionRow {
  OptionText text;
  Key key;
};

template <typename Key>
struct GivenOption {
  Key key;
  std::string_view name;   // as the table spells it, even when given by its alias
  std::string_view value;  // the bytes given; empty for an option that takes none
  const OptionText* text;  // the option's row
};

struct UsageError {
  std::string message;  // UTF-8, one line
};

// The numbers of a value, as the row's limits take them (the second is 0 for NumberForm::One,
// the first again for a Span of one); else the row's message.
std::variant<std::array<std::int32_t, 2>, UsageError> ReadNumbers(const OptionText& text,
                                                                  std::string_view value);

// The row's meaning or expected text with "{}" replaced by "LEAST to MOST".
std::string WithLimits(std::string_view text, const NumberLimits& limits);

template <typename Key>
using ReadResult = std::variant<std::vector<GivenOption<Key>>, UsageError>;

// The table-free core of ReadOptions: rows are found by their position in `texts`.
struct FoundOption {
  std::size_t row;
  std::string_view value;
};
std::variant<std::vector<FoundOption>, UsageError> ReadOptionTexts(
    std::span<const std::string_view> arguments, std::span<const OptionText> texts);

// Checks the arguments' names and values against the table, in order (--name VALUE,
// --name=VALUE, an alias), and gives them no meaning. A value is taken as it stands, bytes that
// are not UTF-8 included, even when it begins with "-". Numbers are left to ReadNumbers, so that
// a program checks them in its own order.
template <typename Key>
ReadResult<Key> ReadOptions(std::span<const std::string_view> arguments,
                            std::span<const OptionRow<Key>> table) {
  std::vector<OptionText> texts;
  texts.reserve(table.size());
  for (const OptionRow<Key>& row : table) texts.push_back(row.text);
  auto found = ReadOptionTexts(arguments, texts);
  if (auto* error = std::get_if<UsageError>(&found)) return std::move(*error);
  std::vector<GivenOption<Key>> given;
  for (const FoundOption& option : std::get<std::vector<FoundOption>>(found)) {
    const OptionRow<Key>& row = table[option.row];
    given.push_back({row.key, row.text.name, option.value, &row.text});
  }
  return given;
}

// "-o, --output OUTPUT": an option as the help and the usage lines show it.
std::string Spelled(const OptionText& text);

// The table's options, one a paragraph, their meanings (with their limits) in a column, every line
// within 80 columns.
std::string OptionsHelp(std::span<const OptionText> texts);

template <typename Key>
std::string OptionsHelp(std::span<const OptionRow<Key>> table) {
  std::vector<OptionText> texts;
  for (const OptionRow<Key>& row : table) texts.push_back(row.text);
  return OptionsHelp(texts);
}

// "PROGRAM: MESSAGE (see PROGRAM --help)": the one line both programs answer bad usage with.
std::string UsageErrorLine(std::string_view program, std::string_view message);

}  // namespace calsheet::options
