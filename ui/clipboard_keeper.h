#pragma once

#include <chrono>
#include <functional>

namespace calsheet {

// How long a closed program keeps serving its copy at most.
inline constexpr std::chrono::milliseconds KeepCopyAtMost = std::chrono::hours(24);
// How long a clipboard manager has to say that it saved the copy.
inline constexpr std::chrono::milliseconds ClipboardManagerPatience{300};

// Ends the program once its window is closed. Without a copy of ours on the clipboard it ends
// at once. With one it stays, windowless, to serve that copy, as the copied bitmap outlives the
// program on the platform this one stems from: on X11 until a clipboard manager has saved it
// (asked at once, answering within ClipboardManagerPatience), otherwise, and on Wayland always,
// until another program takes the clipboard over or `lifetime` has passed. The exit status is 0
// either way. Before the end the program gives up the clipboard, so that Qt does not wait for
// a clipboard manager once more while it is torn down.
void EndProgramKeepingCopy(std::chrono::milliseconds lifetime = KeepCopyAtMost);

// What the program does once it stays on, windowless, to serve its copy: after the clipboard
// manager has refused it or not answered, or at once where none runs. Not called when the
// program ends instead.
void WhenServingWithoutWindow(std::function<void()> serving);

}  // namespace calsheet
