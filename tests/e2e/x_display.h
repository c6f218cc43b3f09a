#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "render/rgb_image.h"

namespace calsheet::e2e {

using WindowId = std::uint64_t;

struct Size {
  std::int32_t width = 0;
  std::int32_t height = 0;
  friend bool operator==(Size, Size) = default;
};

// Direct requests to an X server, for what the command-line tools cannot do or report.
bool DisplayAnswers(const std::string& display);
Size WindowSize(const std::string& display, WindowId window);
// The pixels that the window shows in a rectangle of its own coordinates, as the server holds
// them; empty when the window is not viewable.
RgbImage WindowPixels(const std::string& display, WindowId window, std::int32_t x, std::int32_t y,
                      std::int32_t width, std::int32_t height);
// What a window manager sends when the user clicks the close box.
void RequestClose(const std::string& display, WindowId window);

// A window manager that follows the extended window manager hints runs on the display.
bool WindowManagerRuns(const std::string& display);
// Where the window's top-left corner lies on the screen.
struct Point {
  std::int32_t x = 0;
  std::int32_t y = 0;
};
Point WindowOrigin(const std::string& display, WindowId window);

// The window that owns a selection such as CLIPBOARD; 0 for none.
WindowId SelectionOwner(const std::string& display, const std::string& selection);

// The names of the atoms in a window's property of atoms (_NET_WM_STATE, ...); empty when unset.
std::vector<std::string> AtomNames(const std::string& display, WindowId window,
                                   const std::string& property);
// What a task bar or wmctrl sends to put a window in these states (_NET_WM_STATE_FULLSCREEN, ...).
void RequestStates(const std::string& display, WindowId window,
                   const std::vector<std::string>& states);

struct Icon {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::vector<std::uint32_t> argb;  // row by row
};
// The pictures of a window's _NET_WM_ICON.
std::vector<Icon> WindowIcons(const std::string& display, WindowId window);

struct SizeHints {
  Size minimum;
  Size maximum;
};
SizeHints WindowSizeHints(const std::string& display, WindowId window);

}  // namespace calsheet::e2e
