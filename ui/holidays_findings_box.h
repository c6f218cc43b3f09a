#pragma once

#include <QString>
#include <span>
#include <string>

#include "calendar/holiday_line_check.h"

class QWidget;

namespace calsheet {

// The findings on a holidays file as the window lists them, one a line as calsheet-render
// prints them ("NAME:LINE: ..."): the first ten, then "and N more".
QString FindingsList(const QString& fileName, std::span<const HolidayFinding> findings);

// Asks whether to take a holidays file's entries despite the findings on its lines, with `take`
// ("&Load anyway") and Cancel, the default. True without asking when there are none.
bool TakeDespiteFindings(QWidget* parent, const QString& path,
                         std::span<const HolidayFinding> findings, const QString& take);

// The same at a start with --holidays, before the window is first shown: "&Open anyway", or
// Cancel for the national holidays. `path` is as given on the command line.
bool OpenDespiteFindings(const std::string& path, std::span<const HolidayFinding> findings);

}  // namespace calsheet
