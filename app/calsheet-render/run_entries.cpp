#include "app/calsheet-render/run_entries.h"

#include "app/options/holidays_file.h"

namespace calsheet::render_tool {

std::variant<std::vector<HolidayEntry>, HolidaysProblem> RunEntries(
    const std::optional<std::string>& holidaysPath, NationalTable national) {
  if (!holidaysPath) return SortedNationalEntries(national);
  auto read = options::ReadHolidaysFileWithWarnings("calsheet-render", *holidaysPath, national);
  if (auto* problem = std::get_if<HolidaysProblem>(&read)) return std::move(*problem);
  return std::move(std::get<HolidaysFile>(read).entries);
}

}  // namespace calsheet::render_tool
