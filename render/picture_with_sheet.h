#pragma once

#include <cstdint>
#include <vector>

#include "render/rgb.h"
#include "render/rgb_image.h"

// A sheet or a page drawn onto a picture of its own size: every pixel the drawing draws becomes
// a block at its place, every other pixel stays the picture's own, unscaled.
namespace calsheet {

// The colour to clear a canvas or a page to when only the pixels a sheet draws are wanted. The
// sheets and the page labels draw in black, white, red and blue alone, so a pixel of this colour
// after drawing is one they left alone.
inline constexpr Rgb NotDrawn{0, 255, 0};
static_assert(NotDrawn != Black && NotDrawn != White && NotDrawn != Red && NotDrawn != Blue);

class PictureWithSheet {
 public:
  // Starts as a copy of `picture`, which must outlive this.
  explicit PictureWithSheet(const RgbImage& picture);

  // The picture with the drawn pixels of `drawing` (those that are not NotDrawn) as
  // `scale` x `scale` blocks, the drawing's top-left at (left, top); what an earlier drawing laid
  // there is gone. Precondition: the scaled drawing lies within the picture.
  void Lay(RgbPixels drawing, std::int32_t left, std::int32_t top, std::int32_t scale);

  RgbPixels View() const { return {pixels_.data(), picture_.width, picture_.height}; }

 private:
  const RgbImage& picture_;
  std::vector<Rgb> pixels_;
};

}  // namespace calsheet
