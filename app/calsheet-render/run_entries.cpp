#include "app/calsheet-render/run_entries.h"

#include "app/options/holidays_file.h"
#include "app/options/official_list_file.h"

namespace calsheet::render_tool {

std::variant<RunHolidays, HolidaysProblem> RunEntries(
    const std::optional<std::string>& holidaysPath, NationalTable national,
    const std::optional<std::string>& officialListPath) {
  constexpr std::string_view Program = "calsheet-render";
  RunHolidays holidays;
  if (officialListPath) {
    auto list = options::ReadOfficialListWithWarnings(Program, *officialListPath);
    if (auto* problem = std::get_if<law::OfficialListProblem>(&list)) {
      return HolidaysProblem{std::move(problem->message)};
    }
    holidays.officialList = std::move(std::get<std::shared_ptr<const law::OfficialList>>(list));
  }
  if (!holidaysPath) {
    holidays.entries = SortedNationalEntries(national);
    return holidays;
  }
  auto read = options::ReadHolidaysFileWithWarnings(Program, *holidaysPath, national);
  if (auto* problem = std::get_if<HolidaysProblem>(&read)) return std::move(*problem);
  holidays.entries = std::move(std::get<HolidaysFile>(read).entries);
  return holidays;
}

}  // namespace calsheet::render_tool
