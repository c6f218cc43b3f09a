#pragma once

#include <optional>

namespace calsheet {

// Forks the process that opens the window, before any toolkit state exists (a running Qt process
// cannot be forked safely). The window's process starts a session of its own, so that the
// terminal's Ctrl+C and hang-up reach it only through the command, and only while its window
// is open.
//
// In the command, returns the status to end with once the window has closed: the window's
// process's own, or 0 when that process stays on alone to serve a copy (see LeaveTheCommand).
// A window ended by a forwarded SIGINT, SIGTERM or SIGHUP ends the command by the same signal.
// In the window's process, returns none.
std::optional<int> SplitOffTheWindow();

// In the window's process, once its window has closed and it stays to serve a copy: reopens
// standard input, output and error on /dev/null, so that a pipeline or $(...) around the command
// ends, and lets the command end. Does nothing the second time, or outside a window's process.
void LeaveTheCommand();

}  // namespace calsheet
