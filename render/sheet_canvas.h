#pragma once

#include <array>
#include <cstdint>

#include "render/rgb.h"
#include "render/rgb_image.h"

namespace calsheet {

// The 101 x 96 picture the program draws. Every write is clipped, so callers never bounds-check.
class SheetCanvas {
 public:
  static constexpr std::int32_t Width = 101;
  static constexpr std::int32_t Height = 96;
  using Pixels = std::array<Rgb, static_cast<std::size_t>(Width) * Height>;

  explicit SheetCanvas(Rgb backgroundColour);

  Rgb BackgroundColour() const { return background_; }
  Rgb PixelAt(std::int32_t x, std::int32_t y) const;
  const Pixels& AllPixels() const { return pixels_; }
  RgbImage ToImage() const;

  void SetPixel(std::int32_t x, std::int32_t y, Rgb colour);
  void Fill(Rgb colour);

 private:
  Rgb background_;
  Pixels pixels_;
};

void SetPixel(SheetCanvas& canvas, std::int32_t x, std::int32_t y, Rgb colour);
// Horizontal or vertical only; the end pixel is excluded.
void DrawLine(SheetCanvas& canvas, std::int32_t x1, std::int32_t y1, std::int32_t x2,
              std::int32_t y2, Rgb colour);
// Background colour everywhere, then the picture (if any) unscaled at the top-left, cut at the
// edges.
void ResetCanvas(SheetCanvas& canvas, const BackgroundPicture& backgroundPicture);

}  // namespace calsheet
