#include "calendar/holiday_line_check.h"

#include <algorithm>
#include <span>

#include "calendar/date_service.h"
#include "calendar/holiday_fields.h"
#include "calendar/holiday_text.h"
#include "calendar/text_encoding.h"

namespace calsheet {
namespace {

// Every month has its longest length in a leap year: February's 29 days.
constexpr std::int32_t LeapYear = 2000;

// A line of a megabyte would make a warning of a megabyte: a long one is shown by its start.
std::string Quoted(std::u16string_view text) {
  constexpr std::size_t Shown = 40;
  std::size_t cut = std::min(text.size(), Shown);
  // An unpaired half of a surrogate pair would come out as a replacement character.
  if (cut < text.size() && cut > 0 && text[cut - 1] >= 0xD800 && text[cut - 1] <= 0xDBFF) --cut;
  return "\"" + Utf16ToUtf8(text.substr(0, cut)) + (cut < text.size() ? "...\"" : "\"");
}

}  // namespace

bool MarksSomeDay(const HolidayEntry& entry, NationalTable table) {
  const HolidayFields fields = ReadHolidayFields(std::span(&entry, 1), table);
  if (fields.lawYears.Items().any()) return true;
  const EntryFields& read = fields.entries.front();
  if (read.month < 1 || read.month > 12) return false;
  // Every rule finds a day of whatever month it is given.
  if (read.rule != nullptr) return true;
  return read.day >= 1 && read.day <= DaysInMonth(LeapYear, read.month);
}

std::vector<HolidayLineWarning> CheckHolidayLines(std::span<const HolidayEntry> entries,
                                                  NationalTable table) {
  std::vector<HolidayLineWarning> warnings;
  for (std::size_t index = 0; index < entries.size(); ++index) {
    const HolidayEntry& entry = entries[index];
    if (IsBlankLine(entry) || MarksSomeDay(entry, table)) continue;
    warnings.push_back({index + 1, Quoted(entry) + " marks no day in any year"});
  }
  return warnings;
}

}  // namespace calsheet
