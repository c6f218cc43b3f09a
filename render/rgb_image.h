#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "render/rgb.h"

namespace calsheet {

// Plain RGB pixels of any size, row by row from the top-left.
struct RgbImage {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::vector<Rgb> pixels;  // width * height entries

  Rgb At(std::int32_t x, std::int32_t y) const {
    return pixels[static_cast<std::size_t>(y) * width + x];
  }
};

// The clean background kept by the window; empty until the first paste.
using BackgroundPicture = std::optional<RgbImage>;

}  // namespace calsheet
