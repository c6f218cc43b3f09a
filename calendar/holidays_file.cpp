#include "calendar/holidays_file.h"

#include <algorithm>

#include "calendar/bounded_file.h"
#include "calendar/quoted.h"

namespace calsheet {

std::variant<HolidaysFile, HolidaysProblem> ReadHolidays(std::string_view bytes,
                                                         NationalTable table) {
  auto lines = ParseHolidays(bytes);
  if (auto* problem = std::get_if<HolidaysProblem>(&lines)) return std::move(*problem);
  auto& [entries, encoding] = std::get<HolidayLines>(lines);
  HolidaysFile file{std::move(entries), {}, encoding};
  file.findings = CheckHolidayLines(file.entries, table);
  const bool someLine = !std::ranges::all_of(file.entries, IsBlankLine);
  // Findings stand in line order, so a line that marks a day is one without a finding or one
  // whose finding says so.
  std::size_t line = 0;
  auto finding = file.findings.begin();
  const bool someDay = std::ranges::any_of(file.entries, [&](const HolidayEntry& entry) {
    ++line;
    if (IsBlankLine(entry)) return false;
    if (finding == file.findings.end() || finding->line != line) return true;
    return (finding++)->finding.marksDay;
  });
  if (someLine && !someDay) {
    return HolidaysProblem{
        "marks no day: write each holiday on a line of its own as MM/DD, two blanks and its name",
        std::move(file.findings), file.encoding};
  }
  return file;
}

std::variant<HolidaysFile, HolidaysProblem> ReadHolidaysFile(const std::string& path,
                                                             NationalTable table) {
  auto bytes = ReadBoundedFile(path, "holidays file");
  if (auto* problem = std::get_if<FileProblem>(&bytes)) {
    return HolidaysProblem{std::move(problem->message)};
  }
  auto read = ReadHolidays(std::get<std::string>(bytes), table);
  if (auto* problem = std::get_if<HolidaysProblem>(&read)) {
    problem->message = "holidays file " + Quoted(path) + " " + problem->message;
  }
  return read;
}

}  // namespace calsheet
