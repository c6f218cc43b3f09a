#pragma once

#include <cstdio>

#include "app/calsheet-render/options.h"
#include "app/calsheet-render/render_run.h"

namespace calsheet::render_tool {

// --print-holidays: one line a marked day, "YYYY-MM-DD<TAB>names", by date.
RunOutcome PrintHolidayDays(const PrintHolidays& request, std::FILE* out);

}  // namespace calsheet::render_tool
