#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace calsheet::options {

// How one option is spelled and explained; the reader and the help both work from this alone.
struct OptionText {
  std::string_view name;  // "--output"
  // The value's name in the help; empty when the option takes none. Choices separated by "|"
  // ("table|law") are the only values accepted.
  std::string_view value;
  std::string_view meaning;  // one sentence; the help wraps it
  std::string_view alias{};  // a short spelling such as "-o"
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
  std::string_view value;  // empty for an option that takes none
};

struct UsageError {
  std::string message;  // UTF-8, one line
};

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
// --name=VALUE, an alias), and gives them no meaning. A value is taken as it stands, even when it
// begins with "-".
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
    given.push_back({table[option.row].key, table[option.row].text.name, option.value});
  }
  return given;
}

// "-o, --output OUTPUT": an option as the help and the usage lines show it.
std::string Spelled(const OptionText& text);

// The table's options, one a paragraph, their meanings in a column, every line within 80 columns.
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
