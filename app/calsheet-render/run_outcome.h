#pragma once

#include <string>

// How a run of the tool ends: its exit status and the one line it prints when it fails.
namespace calsheet::render_tool {

inline constexpr int ExitWritten = 0;
inline constexpr int ExitWriteFailed = 1;
inline constexpr int ExitBadInput = 2;

struct RunOutcome {
  int exitStatus = ExitWritten;
  std::string message;  // one line when the run failed
};

}  // namespace calsheet::render_tool
