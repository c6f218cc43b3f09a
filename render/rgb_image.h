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

// Someone else's RGB pixels, row after row from the top-left with no padding: a canvas's, a
// page's or an image's.
struct RgbPixels {
  const Rgb* pixels = nullptr;
  std::int32_t width = 0;
  std::int32_t height = 0;
};

// The clean background kept by the window; empty until the first paste.
using BackgroundPicture = std::optional<RgbImage>;

}  // namespace calsheet
