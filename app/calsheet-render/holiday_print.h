#pragma once

#include <string>

#include "app/calsheet-render/options.h"
#include "app/calsheet-render/run_outcome.h"
#include "app/options/standard_output.h"

namespace calsheet::render_tool {

// --print-holidays: the marked days by date in the request's format, written as the days are
// found; by default one line a day, "YYYY-MM-DD<TAB>names". A failed write stops the listing;
// `out` then holds the failure. `version` goes into a calendar's PRODID.
RunOutcome PrintHolidayDays(const PrintHolidays& request, options::StandardOutput& out,
                            const std::string& version);

}  // namespace calsheet::render_tool
