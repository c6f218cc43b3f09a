#pragma once

#include <cstdint>
#include <string>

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

}  // namespace calsheet::e2e
