#include "app/calsheet-render/run_entries.h"

#include <cstdio>

#include "calendar/holiday_line_check.h"
#include "calendar/text_encoding.h"

namespace calsheet::render_tool {

std::variant<std::vector<HolidayEntry>, HolidaysProblem> RunEntries(
    const std::optional<std::u16string>& holidaysPath, NationalTable national) {
  if (!holidaysPath) return SortedNationalEntries(national);
  const std::string path = Utf16ToUtf8(*holidaysPath);
  auto entries = ReadHolidaysFile(path);
  if (const auto* read = std::get_if<std::vector<HolidayEntry>>(&entries)) {
    for (const HolidayLineWarning& warning : CheckHolidayLines(*read, national)) {
      std::fprintf(stderr, "calsheet-render: %s:%zu: %s\n", path.c_str(), warning.line,
                   warning.message.c_str());
    }
  }
  return entries;
}

}  // namespace calsheet::render_tool
