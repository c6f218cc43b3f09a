/*
 * Finds the settings file from the environment, reads it and parses it. With no path, no file or a
 * failed read, the caller gets default Settings and the program can go on; warnings from the
 * parsing are printed without discarding the settings.
 */
#include "app/options/settings_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "calendar/bounded_file.h"

namespace calsheet::options {

std::optional<std::string> SettingsFilePath(const char* xdgConfigHome, const char* home) {
  const std::string tail = "/calsheet/" + std::string(SettingsFileName);
  // A relative or empty XDG_CONFIG_HOME is passed over in favour of HOME.
  if (xdgConfigHome != nullptr && xdgConfigHome[0] == '/') return xdgConfigHome + tail;
  // The parentheses make a std::string first; without them two character pointers would be added,
  // which does not compile.
  if (home != nullptr && home[0] != '\0') return home + ("/.config" + tail);
  return std::nullopt;
}

std::optional<std::string> SettingsFilePath() {
  return SettingsFilePath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

Settings ReadSettingsFile(std::string_view program) {
  const auto path = SettingsFilePath();
  if (!path) return {};
  // A missing file, or a folder on the way that is not one, is no settings, silently.
  if (::access(path->c_str(), F_OK) != 0 && (errno == ENOENT || errno == ENOTDIR)) return {};
  const std::string name(program);
  // Other access errors, such as a denied folder, come this far, so that the read can report them.
  auto bytes = ReadBoundedFile(*path, "settings file");
  if (const auto* problem = std::get_if<FileProblem>(&bytes)) {
    std::fprintf(stderr, "%s: %s; it is ignored\n", name.c_str(), problem->message.c_str());
    return {};
  }
  ReadSettings read = ParseSettings(std::get<std::string>(bytes));
  // A relative path counts from the settings file's folder, not the working directory: lists/a.csv
  // becomes /h/.config/calsheet/lists/a.csv when HOME is /h. The + 1 keeps the slash.
  if (auto& list = read.settings.officialList; list && !list->path.starts_with('/')) {
    list->path = path->substr(0, path->rfind('/') + 1) + list->path;
  }
  for (const SettingsWarning& warning : read.warnings) {
    std::fprintf(stderr, "%s: %s:%zu: %s\n", name.c_str(), SettingsFileName.data(), warning.line,
                 warning.message.c_str());
  }
  return read.settings;
}

}  // namespace calsheet::options
