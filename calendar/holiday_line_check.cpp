#include "calendar/holiday_line_check.h"

#include <array>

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

constexpr std::array<const char*, 12> MonthNames{
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December",
};

// The entry as resolution reads it: none when it names a holiday of the law under the law's
// table, which the law places itself.
std::optional<EntryFields> FieldsOf(const HolidayEntry& entry, NationalTable table) {
  const HolidayFields fields = ReadHolidayFields(std::span(&entry, 1), table);
  if (fields.entries.empty()) return std::nullopt;
  return fields.entries.front();
}

// An entry as a warning shows it, one line: control characters are blanks, as in listings, and a line of a megabyte
// is shown by its start.
std::string QuotedEntry(std::u16string_view text) {
  constexpr std::size_t Shown = 40;
  if (text.size() <= Shown) return "\"" + Utf16ToUtf8(CleanedName(text)) + "\"";
  std::size_t cut = Shown;
  if (text[cut - 1] >= 0xD800 && text[cut - 1] <= 0xDBFF) --cut;  // keep a pair whole
  return "\"" + Utf16ToUtf8(CleanedName(text.substr(0, cut))) + "...\"";
}

const char* TableName(NationalTable table) {
  return table == NationalTable::Law ? "the law's table" : "the built-in table";
}

bool IsDigit(char16_t unit) {
  return unit >= u'0' && unit <= u'9';
}

// The date a line means, read leniently: after any blanks and tabs, a month of one or two digits,
// "/", and a day of one or two digits or a rule code the table knows, or a one-off day's year of
// digits, "/", month and day of one or two digits; then the line's end, a blank, a tab or "*".
struct MeantDate {
  std::size_t indent = 0;
  std::optional<std::int32_t> year;  // of a one-off day
  std::int32_t month = 0;
  std::int32_t day = 0;       // for a plain date
  std::u16string_view rule;   // or the rule's code
  bool twoDigits = false;     // the month and the day as two digits each, the year as four
};

// A year of more digits than these is no near miss.
constexpr std::size_t LongestYear = 6;

// The digits at `at`, when there are 1 to `longest` of them.
std::optional<std::int32_t> ReadNumber(std::u16string_view text, std::size_t& at,
                                       std::size_t longest, std::size_t written, bool& asWritten) {
  std::size_t end = at;
  while (end < text.size() && IsDigit(text[end]) && end - at <= longest) ++end;
  const std::size_t length = end - at;
  if (length == 0 || length > longest) return std::nullopt;
  std::int32_t number = 0;
  for (std::size_t i = at; i < end; ++i) number = number * 10 + (text[i] - u'0');
  asWritten = asWritten && length == written;
  at = end;
  return number;
}

std::optional<MeantDate> MeantDateOf(std::u16string_view line, NationalTable table) {
  MeantDate meant;
  std::size_t at = line.find_first_not_of(u" \t");
  if (at == std::u16string_view::npos) return std::nullopt;
  meant.indent = at;
  meant.twoDigits = true;
  const std::size_t start = at;
  bool yearDigits = true;
  const auto first = ReadNumber(line, at, LongestYear, 4, yearDigits);
  if (!first || at >= line.size() || line[at] != u'/') return std::nullopt;
  ++at;
  // A second "/" after the next number makes the first a year.
  std::size_t after = at;
  bool unused = true;
  const bool dated = ReadNumber(line, after, 2, 2, unused) && after < line.size() &&
                     line[after] == u'/';
  if (dated) {
    meant.year = *first;
    meant.twoDigits = yearDigits;
    const auto month = ReadNumber(line, at, 2, 2, meant.twoDigits);
    meant.month = *month;
    ++at;
  } else {
    at = start;
    const auto month = ReadNumber(line, at, 2, 2, meant.twoDigits);
    if (!month) return std::nullopt;
    meant.month = *month;
    ++at;
    const std::u16string_view code = line.substr(at, 3);
    if (code.size() == 3 &&
        FindRule(table == NationalTable::Law ? LawRules() : TableRules(), code)) {
      meant.rule = code;
      at += 3;
    }
  }
  if (meant.rule.empty()) {
    const auto day = ReadNumber(line, at, 2, 2, meant.twoDigits);
    if (!day) return std::nullopt;
    meant.day = *day;
  }
  const bool ends = at == line.size() || line[at] == u' ' || line[at] == u'\t' || line[at] == u'*';
  if (!ends) return std::nullopt;
  return meant;
}

std::string Written(const MeantDate& meant) {
  std::u16string date = WholeNumberText(meant.month, 2) + u"/" +
                        (meant.rule.empty() ? WholeNumberText(meant.day, 2)
                                            : std::u16string(meant.rule));
  if (meant.year) date = WholeNumberText(*meant.year, 4) + u"/" + date;
  return Utf16ToUtf8(date);
}

// One line as the kinds below look at it.
struct Line {
  const HolidayEntry& text;
  NationalTable table;
  bool marks;
  std::optional<MeantDate> meant;
};

using LineKind = std::optional<LineFinding> (*)(const Line& line);

std::optional<LineFinding> UnknownRule(const Line& line) {
  const std::optional<std::u16string_view> code = UnknownRuleCode(line.text, line.table);
  if (!code) return std::nullopt;
  const std::string unknown = TableName(line.table) + std::string(" has no rule ") + QuotedEntry(*code);
  if (!line.marks) return LineFinding{"marks no day in any year (" + unknown + ")", false, true};
  const EntryFields fields = *FieldsOf(line.text, line.table);
  return LineFinding{unknown + "; read as " + Utf16ToUtf8(WholeNumberText(fields.month, 2)) + "/" +
                         Utf16ToUtf8(WholeNumberText(fields.day, 2)),
                     true};
}

std::optional<LineFinding> YearOutOfRange(const Line& line) {
  if (!line.meant || !line.meant->year) return std::nullopt;
  if (*line.meant->year >= FirstYear && *line.meant->year <= LastYear) return std::nullopt;
  return LineFinding{"years run from " + Utf16ToUtf8(WholeNumberText(FirstYear, 4)) + " to " +
                         Utf16ToUtf8(WholeNumberText(LastYear, 4)),
                     line.marks};
}

std::optional<LineFinding> OutOfRange(const Line& line) {
  if (!line.meant) return std::nullopt;
  const MeantDate& meant = *line.meant;
  if (meant.month < 1 || meant.month > 12) {
    return LineFinding{"there is no month " + std::to_string(meant.month), line.marks};
  }
  if (!meant.rule.empty()) return std::nullopt;
  // A one-off day's own year decides; for every year, the longest February.
  const std::int32_t year = meant.year.value_or(SampleYear.calendar);
  if (meant.day < 1 || meant.day > MonthFrameOf(year, meant.month).length) {
    std::string month = MonthNames[static_cast<std::size_t>(meant.month - 1)];
    if (meant.year) month += " " + std::to_string(year);
    return LineFinding{month + " has no day " + std::to_string(meant.day), line.marks};
  }
  return std::nullopt;
}

std::optional<LineFinding> LeadingBlank(const Line& line) {
  if (!line.meant || line.meant->indent == 0) return std::nullopt;
  return LineFinding{"the line begins with a blank; write " + Written(*line.meant) + " at its start",
                     line.marks};
}

std::optional<LineFinding> OneDigit(const Line& line) {
  if (!line.meant || line.meant->twoDigits) return std::nullopt;
  return LineFinding{"write " + Written(*line.meant), line.marks};
}

std::optional<LineFinding> OneBlankAfterTheDate(const Line& line) {
  if (!line.marks || !SlipComment(line.text)) return std::nullopt;
  return LineFinding{"write two blanks after the date; read as a comment", true};
}

std::optional<LineFinding> MarksNoDay(const Line& line) {
  if (line.marks) return std::nullopt;
  return LineFinding{"marks no day in any year", false, true};
}

// Tried in this order; the first that has a word on the line gives it.
constexpr std::array<LineKind, 7> LineKinds{
    UnknownRule, YearOutOfRange,       OutOfRange, LeadingBlank,
    OneDigit,    OneBlankAfterTheDate, MarksNoDay,
};

}  // namespace

bool MarksSomeDay(const HolidayEntry& entry, NationalTable table) {
  const std::optional<EntryFields> fields = FieldsOf(entry, table);
  if (!fields) return true;
  if (fields->year != EveryYear) {
    return fields->year >= FirstYear && fields->year <= LastYear && fields->day >= 1 &&
           fields->day <= MonthFrameOf(fields->year, fields->month).length;
  }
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

std::optional<LineFinding> FindingOfLine(const HolidayEntry& text, NationalTable table) {
  if (IsBlankLine(text)) return std::nullopt;
  // A holiday of the law by its name, under the law: the law places it, whatever its date says.
  if (!FieldsOf(text, table)) return std::nullopt;
  const Line line{text, table, MarksSomeDay(text, table), MeantDateOf(text, table)};
  for (const LineKind kind : LineKinds) {
    if (auto finding = kind(line)) return finding;
  }
  return std::nullopt;
}

std::vector<HolidayFinding> CheckHolidayLines(std::span<const HolidayEntry> entries,
                                              NationalTable table) {
  std::vector<HolidayFinding> findings;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    std::optional<LineFinding> finding = FindingOfLine(entries[i], table);
    if (!finding) continue;
    std::string message =
        QuotedEntry(entries[i]) + (finding->continuesLine ? " " : ": ") + finding->reason;
    findings.push_back({i + 1, std::move(*finding), std::move(message)});
  }
  return findings;
}

}  // namespace calsheet
