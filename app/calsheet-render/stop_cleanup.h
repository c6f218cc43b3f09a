#pragma once

#include <sys/types.h>

namespace calsheet::render_tool {

// A run stopped by SIGINT, SIGTERM or SIGHUP removes the temporary files it has made and exits
// with 128 + the signal's number. The signals are taken by a thread of their own (sigwait), so
// the cleanup is ordinary code; making, renaming and removing a temporary file hold it off, so
// that it sees each file either listed or not yet made.

// Blocks the stop signals in the calling thread, and so in every thread started after, and starts
// the thread that waits for them. Call it before any other thread exists. A signal ignored at
// start stays ignored, as for a run started with nohup.
void CleanUpOnStop();

// open(path, flags, mode) for a new temporary file, listed for removal on a stop.
int OpenTemporary(const char* path, int flags, mode_t mode);
// Renames a listed temporary file onto its target, which unlists it; as rename, 0 on success.
int RenameTemporary(const char* path, const char* target);
// Unlinks a listed temporary file and unlists it.
void RemoveTemporary(const char* path);

}  // namespace calsheet::render_tool
