#include "render/picture_with_sheet.h"

#include <algorithm>
#include <cstring>

namespace calsheet {

PictureWithSheet::PictureWithSheet(const RgbImage& picture)
    : picture_(picture), pixels_(picture.pixels) {}

void PictureWithSheet::Lay(RgbPixels drawing, std::int32_t left, std::int32_t top,
                           std::int32_t scale) {
  const auto width = static_cast<std::size_t>(picture_.width);
  const auto blockWidth = static_cast<std::size_t>(drawing.width) * static_cast<std::size_t>(scale);
  const auto blocks = static_cast<std::size_t>(scale);
  for (std::int32_t y = 0; y < drawing.height; ++y) {
    const Rgb* row = drawing.pixels + static_cast<std::size_t>(y) * drawing.width;
    for (std::size_t repeat = 0; repeat < blocks; ++repeat) {
      const std::size_t start =
          (static_cast<std::size_t>(top) + static_cast<std::size_t>(y) * blocks + repeat) * width +
          static_cast<std::size_t>(left);
      Rgb* to = pixels_.data() + start;
      // The picture's own pixels first, so that nothing of the sheet laid before stays.
      std::memcpy(static_cast<void*>(to), picture_.pixels.data() + start, blockWidth * sizeof(Rgb));
      for (std::int32_t x = 0; x < drawing.width; ++x, to += blocks) {
        if (row[x] != NotDrawn) std::fill(to, to + blocks, row[x]);
      }
    }
  }
}

}  // namespace calsheet
