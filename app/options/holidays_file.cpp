#include "app/options/holidays_file.h"

#include <cstdio>
#include <string>

#include "calendar/quoted.h"

namespace calsheet::options {

std::variant<HolidaysFile, HolidaysProblem> ReadHolidaysFileWithWarnings(std::string_view program,
                                                                         const std::string& path,
                                                                         NationalTable table) {
  auto read = ReadHolidaysFile(path, table);
  const auto* file = std::get_if<HolidaysFile>(&read);
  const std::vector<HolidayFinding>& findings =
      file != nullptr ? file->findings : std::get<HolidaysProblem>(read).findings;
  const std::string name(program);
  const std::string shownPath = Escaped(path);
  for (const HolidayFinding& finding : findings) {
    std::fprintf(stderr, "%s: %s:%zu: %s\n", name.c_str(), shownPath.c_str(), finding.line,
                 finding.message.c_str());
  }
  return read;
}

}  // namespace calsheet::options
