#pragma once

#include <string>

#include "app/calsheet-render/options.h"
#include "calendar/date_service.h"

namespace calsheet::render_tool {

inline constexpr int ExitWritten = 0;
inline constexpr int ExitWriteFailed = 1;
inline constexpr int ExitBadInput = 2;

struct RunOutcome {
  int exitStatus = ExitWritten;
  std::string message;  // one line when the run failed
};

// Draws every sheet of the request, then writes them all. `today` stands in for missing year and
// month texts.
RunOutcome RenderSheets(const SheetRequest& request, Date today);

}  // namespace calsheet::render_tool
