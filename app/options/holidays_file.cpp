/*
 * Reads a holidays file, prints what the reading noticed on standard error and hands the result
 * back as it came. The encoding notice and the findings are printed for an accepted and a refused
 * file alike, but the refusal itself is not reported here.
 */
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
  const auto* problem = std::get_if<HolidaysProblem>(&read);
  // The variant holds one of the two types, so when file is null, problem is not. The reference
  // points into `read`, which stays in place until the return.
  const std::vector<HolidayFinding>& findings =
      file != nullptr ? file->findings : problem->findings;
  // A string_view need not end in a zero byte, which %s relies on, hence the copy.
  const std::string name(program);
  const std::string shownPath = Escaped(path);
  // Ahead of the findings, whose quoted lines show what the reading made of the bytes.
  if (const auto notice = EncodingNotice(file != nullptr ? file->encoding : problem->encoding)) {
    std::fprintf(stderr, "%s: %s: %s\n", name.c_str(), shownPath.c_str(), notice->c_str());
  }
  for (const HolidayFinding& finding : findings) {
    std::fprintf(stderr, "%s: %s:%zu: %s\n", name.c_str(), shownPath.c_str(), finding.line,
                 finding.message.c_str());
  }
  return read;
}

}  // namespace calsheet::options
