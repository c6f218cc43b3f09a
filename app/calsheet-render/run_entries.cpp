#include "app/calsheet-render/run_entries.h"

#include "calendar/text_encoding.h"

namespace calsheet::render_tool {

std::variant<std::vector<HolidayEntry>, HolidaysProblem> RunEntries(
    const std::optional<std::u16string>& holidaysPath, NationalTable national) {
  if (holidaysPath) return ReadHolidaysFile(Utf16ToUtf8(*holidaysPath));
  return SortedNationalEntries(national);
}

}  // namespace calsheet::render_tool
