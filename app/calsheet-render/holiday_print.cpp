#include "app/calsheet-render/holiday_print.h"

#include <cstdio>

#include "app/calsheet-render/run_entries.h"
#include "calendar/holiday_listing.h"
#include "calendar/text_encoding.h"

namespace calsheet::render_tool {
namespace {

std::string TsvLine(const ListedHoliday& day) {
  char date[16];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d\t", day.year, day.month, day.day);
  std::u16string names;
  for (const std::u16string& name : day.names) {
    if (!names.empty()) names += u"; ";
    names += name;
  }
  return date + Utf16ToUtf8(names) + "\n";
}

}  // namespace

RunOutcome PrintHolidayDays(const PrintHolidays& request, options::StandardOutput& out) {
  auto entries = RunEntries(request.holidaysPath, request.national);
  if (auto* problem = std::get_if<HolidaysProblem>(&entries)) {
    return {ExitBadInput, problem->message};
  }
  ForEachListedHoliday(std::get<std::vector<HolidayEntry>>(entries), request.national,
                       request.first, request.last,
                       [&out](const ListedHoliday& day) { return out.Write(TsvLine(day)); });
  return {};
}

}  // namespace calsheet::render_tool
