#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/settings_text.h"

namespace calsheet::options {

using calsheet::ReadSettings;
using calsheet::Settings;
using calsheet::SettingsWarning;

// $XDG_CONFIG_HOME/calsheet/calsheet.conf, under $HOME/.config when XDG_CONFIG_HOME is unset or
// not absolute; none when neither names a folder. Bytes as the environment holds them.
std::optional<std::string> SettingsFilePath(const char* xdgConfigHome, const char* home);
std::optional<std::string> SettingsFilePath();

// This user's settings file, its problems named on stderr ("PROGRAM: calsheet.conf:LINE: ...").
// A missing file is no settings, silently; one that cannot be read is named and ignored. A
// relative path in it is taken from the file's folder.
Settings ReadSettingsFile(std::string_view program);

}  // namespace calsheet::options
