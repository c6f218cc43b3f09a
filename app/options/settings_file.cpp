#include "app/options/settings_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "calendar/quoted.h"
#include "calendar/text_encoding.h"

namespace calsheet::options {
namespace {

// Sets what a key's value says; the message when the value will not do.
using Apply = std::optional<std::string> (*)(std::string_view value, Settings& settings);

// A key of the file. A new key is a row here and a field of Settings.
struct SettingRow {
  std::string_view key;
  Apply apply;
};

constexpr std::array<SettingRow, 1> Rows{{
    {"national",
     [](std::string_view value, Settings& settings) -> std::optional<std::string> {
       const auto table = NationalTableNamed(Utf8ToUtf16(value));
       if (!table) return "bad value " + Quoted(value) + " for national: expected table or law";
       settings.national = *table;
       return std::nullopt;
     }},
}};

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

std::optional<std::string> ApplyLine(std::string_view content, Settings& settings) {
  // The conversion replaces what is not UTF-8, so such a line does not come back unchanged.
  if (Utf16ToUtf8(Utf8ToUtf16(content)) != content) return "not UTF-8 text";
  const auto key = KeyOf(content);
  if (!key || key->empty()) return "expected key = value, not " + Quoted(Trimmed(content));
  const std::string_view value = Trimmed(content.substr(content.find('=') + 1));
  for (const SettingRow& row : Rows) {
    if (row.key == *key) return row.apply(value, settings);
  }
  return "unknown key " + Quoted(*key);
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

// The file's bytes into `text`; the errno of a failure, else 0.
int ReadWholeFile(const std::string& path, std::string& text) {
  const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return errno;
  int error = 0;
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(file, buffer, sizeof buffer);
    if (got > 0) {
      text.append(buffer, static_cast<std::size_t>(got));
    } else if (got == 0) {
      break;
    } else if (errno != EINTR) {
      error = errno;
      break;
    }
  }
  ::close(file);
  return error;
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
    if (auto problem = ApplyLine(content, read.settings)) {
      read.warnings.push_back({number, std::move(*problem)});
    }
  });
  return read;
}

std::optional<std::string> SettingsFilePath(const char* xdgConfigHome, const char* home) {
  const std::string tail = "/calsheet/" + std::string(SettingsFileName);
  if (xdgConfigHome != nullptr && xdgConfigHome[0] == '/') return xdgConfigHome + tail;
  if (home != nullptr && home[0] != '\0') return home + ("/.config" + tail);
  return std::nullopt;
}

std::optional<std::string> SettingsFilePath() {
  return SettingsFilePath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

Settings ReadSettingsFile(std::string_view program) {
  const auto path = SettingsFilePath();
  if (!path) return {};
  std::string text;
  const int error = ReadWholeFile(*path, text);
  // A folder on the way that is not one holds no file either.
  if (error == ENOENT || error == ENOTDIR) return {};
  const std::string name(program);
  if (error != 0) {
    std::fprintf(stderr, "%s: cannot read settings file %s: %s; it is ignored\n", name.c_str(),
                 Quoted(*path).c_str(), std::strerror(error));
    return {};
  }
  ReadSettings read = ParseSettings(text);
  for (const SettingsWarning& warning : read.warnings) {
    std::fprintf(stderr, "%s: %s:%zu: %s\n", name.c_str(), SettingsFileName.data(), warning.line,
                 warning.message.c_str());
  }
  return read.settings;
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

}  // namespace calsheet::options
