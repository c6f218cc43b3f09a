#include "calendar/holiday_line_check.h"

#include "calendar/date_text.h"
#include "calendar/holiday_fields.h"
#include "calendar/holiday_listing.h"
#include "calendar/holiday_text.h"
#include "calendar/numeric_value.h"
#include "calendar/text_encoding.h"

namespace calsheet {
namespace {

// A leap year, so that February is as long as it ever is, with the equinox days the equinox module
// finds for it. The module is not asked here, since what it keeps would change later sheets; an
// equinox day it finds lies between the 18th and the 27th, in every month.
constexpr RuleYear SampleYear{2000, 20, 23};

// The entry as resolution reads it: none when it names a holiday of the law under the law's
// table, which the law places itself.
std::optional<EntryFields> FieldsOf(const HolidayEntry& entry, NationalTable table) {
  const HolidayFields fields = ReadHolidayFields(std::span(&entry, 1), table);
  if (fields.entries.empty()) return std::nullopt;
  return fields.entries.front();
}

// A warning is one line: control characters are blanks, as in listings, and a line of a megabyte
// is shown by its start.
std::string Quoted(std::u16string_view text) {
  constexpr std::size_t Shown = 40;
  if (text.size() <= Shown) return "\"" + Utf16ToUtf8(CleanedName(text)) + "\"";
  std::size_t cut = Shown;
  if (text[cut - 1] >= 0xD800 && text[cut - 1] <= 0xDBFF) --cut;  // keep a pair whole
  return "\"" + Utf16ToUtf8(CleanedName(text.substr(0, cut))) + "...\"";
}

const char* TableName(NationalTable table) {
  return table == NationalTable::Law ? "the law's table" : "the built-in table";
}

}  // namespace

bool MarksSomeDay(const HolidayEntry& entry, NationalTable table) {
  const std::optional<EntryFields> fields = FieldsOf(entry, table);
  if (!fields) return true;
  const std::int32_t length = MonthFrameOf(SampleYear.calendar, fields->month).length;
  const std::int32_t day =
      fields->rule ? fields->rule->day(SampleYear, fields->month) : fields->day;
  return day >= 1 && day <= length;
}

std::optional<std::u16string_view> UnknownRuleCode(const HolidayEntry& entry, NationalTable table) {
  // "MM/DD *name" has a blank at position 6; "MM/RRR*name" has none.
  const bool ruleForm =
      entry.size() >= 7 && entry[2] == u'/' && entry[5] != u' ' && entry[6] == u'*';
  if (!ruleForm) return std::nullopt;
  const std::optional<EntryFields> fields = FieldsOf(entry, table);
  if (!fields || fields->rule != nullptr) return std::nullopt;
  return EntryRuleCode(entry);
}

std::vector<HolidayLineWarning> CheckHolidayLines(std::span<const HolidayEntry> entries,
                                                  NationalTable table) {
  std::vector<HolidayLineWarning> warnings;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const HolidayEntry& entry = entries[i];
    if (IsBlankLine(entry)) continue;
    const std::optional<std::u16string_view> code = UnknownRuleCode(entry, table);
    const std::string unknown =
        code ? TableName(table) + std::string(" has no rule ") + Quoted(*code) : std::string();
    if (!MarksSomeDay(entry, table)) {
      warnings.push_back({i + 1, Quoted(entry) + " marks no day in any year" +
                                     (code ? " (" + unknown + ")" : std::string())});
    } else if (code) {
      const EntryFields fields = *FieldsOf(entry, table);
      warnings.push_back({i + 1, Quoted(entry) + ": " + unknown + "; read as " +
                                     Utf16ToUtf8(WholeNumberText(fields.month, 2)) + "/" +
                                     Utf16ToUtf8(WholeNumberText(fields.day, 2))});
    }
  }
  return warnings;
}

}  // namespace calsheet
