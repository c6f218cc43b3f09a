#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/national_table.h"

// The settings file as text: what its lines say, and a line set in it. Plain text, read by both
// programs and written by the window, so it sits below all three.
namespace calsheet {

// What the settings file says. A key it leaves out stays empty: the command line or the built-in
// default decides.
struct Settings {
  std::optional<NationalTable> national;
  // The published list of national holidays for runs under the law: its path as bytes (made
  // absolute by ReadSettingsFile) and the line that names it.
  struct Remembered {
    std::string path;
    std::size_t line = 0;
    bool operator==(const Remembered&) const = default;
  };
  std::optional<Remembered> officialList;
};

struct SettingsWarning {
  std::size_t line = 0;  // from 1
  std::string message;
};

struct ReadSettings {
  Settings settings;
  std::vector<SettingsWarning> warnings;
};

// The text of a settings file: UTF-8 `key = value` lines (a path's value is taken as bytes), `#`
// comments and blank lines skipped.
// A line that does not do is a warning and the rest still applies; of two lines with one key the
// later holds.
ReadSettings ParseSettings(std::string_view text);

// The settings file's name in messages.
inline constexpr std::string_view SettingsFileName = "calsheet.conf";

// The name a setting's value is written with in the file.
std::string_view SettingText(NationalTable table);

// `text` with each line of `key` set to `value`, or such a line added at the end when there is
// none; every other line as it stands.
std::string WithSetting(std::string_view text, std::string_view key, std::string_view value);

}  // namespace calsheet
