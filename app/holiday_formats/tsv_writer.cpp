/*
 * Writes one line a day with no header, leaving Begin and End to the base class's empty text.
 */
#include "app/holiday_formats/tsv_writer.h"

namespace calsheet::holiday_formats {

std::string TsvWriter::Record(const ListedHoliday& day) {
  return DateText(day) + "\t" + JoinedNames(day) + "\n";
}

}  // namespace calsheet::holiday_formats
