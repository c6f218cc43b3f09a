#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "calendar/holiday_entry.h"
#include "calendar/holiday_text.h"
#include "calendar/national_table.h"
#include "calendar/official_list.h"

namespace calsheet::render_tool {

// What a run's holidays start from: the entries, and under the law a published list.
struct RunHolidays {
  std::vector<HolidayEntry> entries;
  std::shared_ptr<const law::OfficialList> officialList;
};

// The entries a run starts from: the holidays file when one is given, else the national table's;
// and the published list when one is given. The findings on the files' lines are named on stderr;
// the run goes on, unless the holidays file marks no day at all or the list holds no valid line.
std::variant<RunHolidays, HolidaysProblem> RunEntries(
    const std::optional<std::string>& holidaysPath, NationalTable national,
    const std::optional<std::string>& officialListPath);

}  // namespace calsheet::render_tool
