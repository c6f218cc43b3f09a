#pragma once

#include <QString>
#include <span>
#include <string>

#include "calendar/holiday_line_check.h"
#include "calendar/holidays_file.h"

class QWidget;

namespace calsheet {

// The findings on a holidays file as the window lists them, one a line as calsheet-render
// prints them ("NAME:LINE: ..."): the first ten, then "and N more"; ahead of them how a file that
// is not UTF-8 was read ("NAME: read as Shift_JIS (CP932)").
QString FindingsList(const QString& fileName, HolidaysEncoding encoding,
                     std::span<const HolidayFinding> findings);

// Asks whether to take a holidays file's entries despite the findings on its lines, with `take`
// ("&Load anyway") and Cancel, the default; the box also says how a file that is not UTF-8 was
// read. Without findings, such a file is named in a message box of its own and taken; any other
// file is taken without a word.
bool TakeDespiteFindings(QWidget* parent, const QString& path, const HolidaysFile& file,
                         const QString& take);

// The same at a start with --holidays, before the window is first shown: "&Open anyway", or
// Cancel for the national holidays. `path` is as given on the command line.
bool OpenDespiteFindings(const std::string& path, const HolidaysFile& file);

}  // namespace calsheet
