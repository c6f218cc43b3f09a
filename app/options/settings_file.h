#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/national_table.h"

namespace calsheet::options {

// What the settings file says. A key it leaves out stays empty: the command line or the built-in
// default decides.
struct Settings {
  std::optional<NationalTable> national;
};

struct SettingsWarning {
  std::size_t line = 0;  // from 1
  std::string message;
};

struct ReadSettings {
  Settings settings;
  std::vector<SettingsWarning> warnings;
};

// The text of a settings file: UTF-8 `key = value` lines, `#` comments and blank lines skipped.
// A line that does not do is a warning and the rest still applies; of two lines with one key the
// later holds.
ReadSettings ParseSettings(std::string_view text);

// The settings file's name in messages.
inline constexpr std::string_view SettingsFileName = "calsheet.conf";

// $XDG_CONFIG_HOME/calsheet/calsheet.conf, under $HOME/.config when XDG_CONFIG_HOME is unset or
// not absolute; none when neither names a folder. Bytes as the environment holds them.
std::optional<std::string> SettingsFilePath(const char* xdgConfigHome, const char* home);
std::optional<std::string> SettingsFilePath();

// This user's settings file, its problems named on stderr ("PROGRAM: calsheet.conf:LINE: ...").
// A missing file is no settings, silently; one that cannot be read is named and ignored.
Settings ReadSettingsFile(std::string_view program);

// The name a setting's value is written with in the file.
std::string_view SettingText(NationalTable table);

// `text` with each line of `key` set to `value`, or such a line added at the end when there is
// none; every other line as it stands.
std::string WithSetting(std::string_view text, std::string_view key, std::string_view value);

}  // namespace calsheet::options
