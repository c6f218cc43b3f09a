#include "calendar/settings_text.h"

#include <algorithm>
#include <array>

#include "calendar/quoted.h"
#include "calendar/text_encoding.h"

namespace calsheet {
namespace {

// Sets what a key's value on a line says; the message when the value will not do.
using Apply = std::optional<std::string> (*)(std::string_view value, std::size_t line,
                                             Settings& settings);

// A key of the file. A new key is a row here and a field of Settings.
struct SettingRow {
  std::string_view key;
  Apply apply;
  bool bytes = false;  // a path, whatever its bytes, as open() takes it
};

constexpr std::array<SettingRow, 2> Rows{{
    {"national",
     [](std::string_view value, std::size_t, Settings& settings) -> std::optional<std::string> {
       const auto table = NationalTableNamed(Utf8ToUtf16(value));
       if (!table) return "bad value " + Quoted(value) + " for national: expected table or law";
       settings.national = *table;
       return std::nullopt;
     }},
    {"official-list",
     [](std::string_view value, std::size_t line,
        Settings& settings) -> std::optional<std::string> {
       if (value.empty()) return std::string("no file named for official-list");
       settings.officialList = Settings::Remembered{std::string(value), line};
       return std::nullopt;
     },
     true},
}};

bool IsUtf8(std::string_view text) {
  // The conversion replaces what is not UTF-8, so such text does not come back unchanged.
  return Utf16ToUtf8(Utf8ToUtf16(text)) == text;
}

constexpr std::string_view Blanks = " \t";

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(Blanks);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// A line without its line end.
std::string_view Content(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

bool Skipped(std::string_view content) {
  const std::string_view text = Trimmed(content);
  return text.empty() || text.front() == '#';
}

// The key of a `key = value` line; none for a line of another kind.
std::optional<std::string_view> KeyOf(std::string_view content) {
  if (Skipped(content)) return std::nullopt;
  const auto equals = content.find('=');
  if (equals == content.npos) return std::nullopt;
  return Trimmed(content.substr(0, equals));
}

std::optional<std::string> ApplyLine(std::string_view content, std::size_t line,
                                     Settings& settings) {
  const auto key = KeyOf(content);
  const auto row = std::find_if(Rows.begin(), Rows.end(),
                                [&](const SettingRow& each) { return key == each.key; });
  const bool bytes = row != Rows.end() && row->bytes;
  if (!IsUtf8(bytes ? *key : content)) return "not UTF-8 text";
  if (!key || key->empty()) return "expected key = value, not " + Quoted(Trimmed(content));
  if (row == Rows.end()) return "unknown key " + Quoted(*key);
  return row->apply(Trimmed(content.substr(content.find('=') + 1)), line, settings);
}

// Calls `each` with every line of `text`, its line feed left off.
template <typename Each>
void ForEachLine(std::string_view text, Each each) {
  while (!text.empty()) {
    const auto end = text.find('\n');
    each(text.substr(0, end));
    if (end == text.npos) break;
    text.remove_prefix(end + 1);
  }
}

}  // namespace

ReadSettings ParseSettings(std::string_view text) {
  constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
  ReadSettings read;
  std::size_t number = 0;
  ForEachLine(text, [&](std::string_view line) {
    ++number;
    const std::string_view content = Content(line);
    if (Skipped(content)) return;
    if (auto problem = ApplyLine(content, number, read.settings)) {
      read.warnings.push_back({number, std::move(*problem)});
    }
  });
  return read;
}

std::string_view SettingText(NationalTable table) {
  return table == NationalTable::Law ? "law" : "table";
}

std::string WithSetting(std::string_view text, std::string_view key, std::string_view value) {
  const std::string line = std::string(key) + " = " + std::string(value);
  std::string result;
  bool found = false;
  ForEachLine(text, [&](std::string_view each) {
    const bool feed = each.data() + each.size() < text.data() + text.size();
    if (KeyOf(Content(each)) == key) {
      result += line + (each.ends_with('\r') ? "\r" : "");
      found = true;
    } else {
      result += each;
    }
    if (feed) result += '\n';
  });
  if (!found) {
    if (!result.empty() && result.back() != '\n') result += '\n';
    result += line + "\n";
  }
  return result;
}

}  // namespace calsheet
