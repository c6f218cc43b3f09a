#pragma once

#include "app/calsheet-render/options.h"
#include "app/calsheet-render/run_outcome.h"
#include "app/options/standard_output.h"

namespace calsheet::render_tool {

// --print-holidays: one line a marked day, "YYYY-MM-DD<TAB>names", by date, written as the days
// are found. A failed write stops the listing; `out` then holds the failure.
RunOutcome PrintHolidayDays(const PrintHolidays& request, options::StandardOutput& out);

}  // namespace calsheet::render_tool
