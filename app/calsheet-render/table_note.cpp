/*
 * Finds the first year outside the table's range that a run took from the built-in table by
 * default, and words the note about it. Both overloads first rule out runs that chose a table or
 * gave a holidays file; one then steps through the sheets month by month, the other compares the
 * ends of a range of years.
 */
#include "app/calsheet-render/table_note.h"

#include "app/calsheet-render/run_plan.h"
#include "calendar/month_texts.h"

namespace calsheet::render_tool {
namespace {

// The years whose holidays the built-in table gives as the law gave them.
constexpr std::int32_t TableFirstYear = 2000;
constexpr std::int32_t TableLastYear = 2002;

bool TableAnswersUnasked(NationalTable national, bool chosen,
                         const std::optional<std::string>& holidaysPath) {
  return national == NationalTable::Table && !chosen && !holidaysPath;
}

bool TableYear(std::int32_t year) {
  return year >= TableFirstYear && year <= TableLastYear;
}

}  // namespace

std::optional<std::int32_t> TableNoteYear(const SheetRequest& request, Date today) {
  if (!TableAnswersUnasked(request.national, request.nationalChosen, request.holidaysPath)) {
    return std::nullopt;
  }
  const MonthTexts todays = MonthTextsOf(today);
  // Year and month fall back to today's separately: with only a month given, the year is today's.
  MonthTexts texts{request.yearText.value_or(todays.year),
                   request.monthText.value_or(todays.month)};
  for (std::int32_t sheet = 0; sheet < request.count; ++sheet) {
    const DateValue first = FirstDayOf(texts);
    // Texts that give no date are passed over, and the sheets after them still count.
    if (!first.failed && !TableYear(YearOf(first.date))) return YearOf(first.date);
    if (sheet + 1 < request.count) texts = StepMonthTexts(std::move(texts));
  }
  return std::nullopt;
}

std::optional<std::int32_t> TableNoteYear(const PrintHolidays& request) {
  if (!TableAnswersUnasked(request.national, request.nationalChosen, request.holidaysPath)) {
    return std::nullopt;
  }
  if (!TableYear(request.first)) return request.first;
  // The range starts within the table's years here, so 2001 to 2010 gives 2003.
  if (request.last > TableLastYear) return TableLastYear + 1;
  return std::nullopt;
}

std::string TableNote(std::int32_t year) {
  return "note: the built-in table holds the national holidays of 2001; --national law gives "
         "those of " +
         std::to_string(year) + " (or national = law in calsheet.conf)";
}

}  // namespace calsheet::render_tool
