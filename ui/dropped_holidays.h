#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "calendar/holiday_entry.h"
#include "calendar/national_table.h"

namespace calsheet {

// The entries of a file that reads as holidays: UTF-8 text, as calsheet-render --holidays reads
// it, with at least one non-blank line and every non-blank line marking a day under the table.
// None for any other file, such as notes in prose, so that a drop of it is refused.
std::optional<std::vector<HolidayEntry>> HolidaysInFile(const QString& path, NationalTable table);

}  // namespace calsheet
