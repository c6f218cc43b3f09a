#pragma once

#include <cstdio>
#include <string>

#include "app/calsheet-render/options.h"
#include "app/calsheet-render/render_run.h"

namespace calsheet::render_tool {

// --print-holidays: the marked days by date in the request's format, written as they are found;
// by default one line a day, "YYYY-MM-DD<TAB>names". `version` goes into a calendar's PRODID.
RunOutcome PrintHolidayDays(const PrintHolidays& request, std::FILE* out,
                            const std::string& version);

}  // namespace calsheet::render_tool
