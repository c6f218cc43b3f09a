#include "app/calsheet-render/run_entries.h"

#include "app/options/holidays_file.h"

namespace calsheet::render_tool {

std::variant<std::vector<HolidayEntry>, HolidaysProblem> RunEntries(
    const std::optional<std::string>& holidaysPath, NationalTable national) {
  if (!holidaysPath) return SortedNationalEntries(national);
  return options::ReadHolidaysFileWithWarnings("calsheet-render", *holidaysPath, national);
}

}  // namespace calsheet::render_tool
