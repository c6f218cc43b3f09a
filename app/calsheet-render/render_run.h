#pragma once

#include "app/calsheet-render/options.h"
#include "app/calsheet-render/run_outcome.h"
#include "calendar/date_service.h"

namespace calsheet::render_tool {

// Draws every sheet of the request, then writes them all. `today` stands in for missing year and
// month texts.
RunOutcome RenderSheets(const SheetRequest& request, Date today);

}  // namespace calsheet::render_tool
