/*
 * Turns a format's name into a writer and holds the text helpers that writers build their records
 * from. A name becomes a ListingFormat first, and MakeHolidayWriter then makes the writer for it;
 * of the source it is given, only the iCalendar writer takes anything.
 */
#include "app/holiday_formats/holiday_writer.h"

#include <cstdio>

#include "app/holiday_formats/csv_writer.h"
#include "app/holiday_formats/ics_writer.h"
#include "app/holiday_formats/json_writer.h"
#include "app/holiday_formats/tsv_writer.h"
#include "calendar/text_encoding.h"

namespace calsheet::holiday_formats {

// Names match exactly and in lower case, so "CSV" gives none.
std::optional<ListingFormat> ListingFormatNamed(std::u16string_view name) {
  if (name == u"tsv") return ListingFormat::Tsv;
  if (name == u"csv") return ListingFormat::Csv;
  if (name == u"json") return ListingFormat::Json;
  if (name == u"ics") return ListingFormat::Ics;
  return std::nullopt;
}

std::unique_ptr<HolidayWriter> MakeHolidayWriter(ListingFormat format,
                                                 const ListingSource& source) {
  switch (format) {
    case ListingFormat::Tsv:
      return std::make_unique<TsvWriter>();
    case ListingFormat::Csv:
      return std::make_unique<CsvWriter>();
    case ListingFormat::Json:
      return std::make_unique<JsonWriter>();
    case ListingFormat::Ics:
      return std::make_unique<IcsWriter>(source);
  }
  // Reached only by a value outside the enumeration. The switch has no default, so that a compiler
  // can warn when a new format lacks its case.
  return nullptr;
}

std::string DateText(const ListedHoliday& day) {
  char text[32];
  // The zeros keep dates of four-digit years in order when sorted as text: 5 March 794 gives
  // 0794-03-05.
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.year, day.month, day.day);
  return text;
}

std::string JoinedNames(const ListedHoliday& day) {
  std::string joined;
  for (std::size_t i = 0; i < day.names.size(); ++i) {
    if (i > 0) joined += "; ";
    joined += Utf16ToUtf8(day.names[i]);
  }
  return joined;
}

}  // namespace calsheet::holiday_formats
