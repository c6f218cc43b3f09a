#pragma once

#include <array>
#include <cstdint>
#include <span>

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
  RgbPixels View() const { return {pixels_.data(), Width, Height}; }

  void SetPixel(std::int32_t x, std::int32_t y, Rgb colour) {
    // One unsigned comparison per axis also rejects negative coordinates.
    if (static_cast<std::uint32_t>(x) < Width && static_cast<std::uint32_t>(y) < Height) {
      pixels_[static_cast<std::size_t>(y) * Width + static_cast<std::size_t>(x)] = colour;
    }
  }

  // A set of pixels relative to an anchor (a glyph's ink, or its halo), with the box that holds
  // them, so that a stamp wholly on the canvas is drawn without a test per pixel, through the
  // offsets' positions in the pixel array.
  struct Offset {
    std::int8_t dx;
    std::int8_t dy;
  };
  struct Stamp {
    std::span<const Offset> offsets;
    std::span<const std::int16_t> linear;                     // dy * Width + dx of each offset
    std::int32_t left = 0, top = 0, right = -1, bottom = -1;  // bounds of the offsets, inclusive
  };
  // SetPixel at (x + dx, y + dy) for every offset of the stamp.
  void SetPixels(std::int32_t x, std::int32_t y, const Stamp& stamp, Rgb colour);
  // Pixels first..last (inclusive) of one row or one column, cut to the canvas.
  void FillRow(std::int32_t y, std::int64_t first, std::int64_t last, Rgb colour);
  void FillColumn(std::int32_t x, std::int64_t first, std::int64_t last, Rgb colour);
  // Pixel x + i of row y takes colours[i], cut to the canvas.
  void CopyRow(std::int32_t x, std::int32_t y, std::span<const Rgb> colours);
  void Fill(Rgb colour);

  // Unclipped, for the month sheet's prepared rows and stamps, whose geometry keeps them on the
  // canvas.
  Pixels& WritablePixels() { return pixels_; }

 private:
  // First and on a cache line, so that whole rows and whole sheets move in aligned wide stores.
  alignas(64) Pixels pixels_;
  Rgb background_;
};
static_assert(sizeof(Rgb) == 3, "rows are copied as Width * 3 bytes");

void SetPixel(SheetCanvas& canvas, std::int32_t x, std::int32_t y, Rgb colour);
// Horizontal or vertical only; the end pixel is excluded.
void DrawLine(SheetCanvas& canvas, std::int32_t x1, std::int32_t y1, std::int32_t x2,
              std::int32_t y2, Rgb colour);
// Background colour everywhere, then the picture (if any) unscaled at the top-left, cut at the
// edges.
void ResetCanvas(SheetCanvas& canvas, const BackgroundPicture& backgroundPicture);

}  // namespace calsheet
