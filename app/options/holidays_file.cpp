#include "app/options/holidays_file.h"

#include <cstdio>
#include <string>

#include "calendar/holiday_line_check.h"
#include "calendar/quoted.h"

namespace calsheet::options {

std::variant<std::vector<HolidayEntry>, HolidaysProblem> ReadHolidaysFileWithWarnings(
    std::string_view program, const std::string& path, NationalTable table) {
  auto entries = ReadHolidaysFile(path);
  if (const auto* read = std::get_if<std::vector<HolidayEntry>>(&entries)) {
    const std::string name(program);
    const std::string shownPath = Escaped(path);
    for (const HolidayLineWarning& warning : CheckHolidayLines(*read, table)) {
      std::fprintf(stderr, "%s: %s:%zu: %s\n", name.c_str(), shownPath.c_str(), warning.line,
                   warning.message.c_str());
    }
  }
  return entries;
}

}  // namespace calsheet::options
