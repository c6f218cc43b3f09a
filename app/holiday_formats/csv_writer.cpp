/*
 * Writes each holiday as one comma-separated line whose four columns must stay in the order Begin
 * names them; only the joined names can need quoting, so only they pass through CsvField.
 */
#include "app/holiday_formats/csv_writer.h"

namespace calsheet::holiday_formats {

std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char byte : text) {
    // A quote inside the field is written twice: a"b becomes "a""b".
    if (byte == '"') quoted += '"';
    quoted += byte;
  }
  return quoted + "\"";
}

std::string CsvWriter::Begin() {
  return "date,names,national,announced\r\n";
}

std::string CsvWriter::Record(const ListedHoliday& day) {
  return DateText(day) + "," + CsvField(JoinedNames(day)) + "," +
         (day.national ? "true" : "false") + "," + (day.announced ? "true" : "false") + "\r\n";
}

}  // namespace calsheet::holiday_formats
