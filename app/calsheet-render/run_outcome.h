#pragma once

#include <string>

#include "app/options/exit_status.h"

// How a run of the tool ends: its exit status and the one line it prints when it fails.
namespace calsheet::render_tool {

inline constexpr int ExitWritten = options::ExitSuccess;
inline constexpr int ExitWriteFailed = options::ExitFailure;
using options::ExitBadInput;

struct RunOutcome {
  int exitStatus = ExitWritten;
  std::string message;  // one line when the run failed
};

}  // namespace calsheet::render_tool
