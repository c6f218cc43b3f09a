#include "app/calsheet-render/holiday_print.h"

#include "app/calsheet-render/run_entries.h"
#include "calendar/holiday_listing.h"
#include "calendar/text_encoding.h"

namespace calsheet::render_tool {

RunOutcome PrintHolidayDays(const PrintHolidays& request, std::FILE* out) {
  auto entries = RunEntries(request.holidaysPath, request.national);
  if (auto* problem = std::get_if<HolidaysProblem>(&entries)) {
    return {ExitBadInput, problem->message};
  }
  const auto listed = ListHolidays(std::get<std::vector<HolidayEntry>>(entries), request.national,
                                   request.first, request.last);
  for (const ListedHoliday& day : listed) {
    std::fprintf(out, "%04d-%02d-%02d\t%s\n", day.year, day.month, day.day,
                 Utf16ToUtf8(day.names).c_str());
  }
  if (std::fflush(out) != 0 || std::ferror(out)) {
    return {ExitWriteFailed, "cannot write the holidays to standard output"};
  }
  return {};
}

}  // namespace calsheet::render_tool
