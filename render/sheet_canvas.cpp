#include "render/sheet_canvas.h"

#include <algorithm>
#include <cstring>

namespace calsheet {
namespace {

constexpr std::size_t IndexOf(std::int32_t x, std::int32_t y) {
  return static_cast<std::size_t>(y) * SheetCanvas::Width + static_cast<std::size_t>(x);
}

// Writes `count` pixels of one colour sixteen at a time: sixteen pixels fill 48 bytes, three whole
// 16-byte words, so a fill from an aligned start stores aligned words.
void FillPixels(Rgb* first, std::size_t count, Rgb colour) {
  std::array<Rgb, 16> block;
  block.fill(colour);
  static_assert(sizeof block == 48);
  std::size_t done = 0;
  for (; done + block.size() <= count; done += block.size()) {
    std::memcpy(static_cast<void*>(first + done), block.data(), sizeof block);
  }
  std::fill(first + done, first + count, colour);
}

}  // namespace

SheetCanvas::SheetCanvas(Rgb backgroundColour) : background_(backgroundColour) {
  Fill(backgroundColour);
}

Rgb SheetCanvas::PixelAt(std::int32_t x, std::int32_t y) const {
  return pixels_[IndexOf(x, y)];
}

RgbImage SheetCanvas::ToImage() const {
  return RgbImage{Width, Height, std::vector<Rgb>(pixels_.begin(), pixels_.end())};
}

void SheetCanvas::SetPixels(std::int32_t x, std::int32_t y, const Stamp& stamp, Rgb colour) {
  const std::int64_t left = std::int64_t{x} + stamp.left;
  const std::int64_t right = std::int64_t{x} + stamp.right;
  const std::int64_t top = std::int64_t{y} + stamp.top;
  const std::int64_t bottom = std::int64_t{y} + stamp.bottom;
  if (left >= Width || right < 0 || top >= Height || bottom < 0) return;
  if (left >= 0 && right < Width && top >= 0 && bottom < Height) {
    const std::ptrdiff_t anchor = static_cast<std::ptrdiff_t>(y) * Width + x;
    for (const std::int16_t offset : stamp.linear) {
      pixels_[static_cast<std::size_t>(anchor + offset)] = colour;
    }
    return;
  }
  for (const Offset offset : stamp.offsets) SetPixel(x + offset.dx, y + offset.dy, colour);
}

void SheetCanvas::FillRow(std::int32_t y, std::int64_t first, std::int64_t last, Rgb colour) {
  if (y < 0 || y >= Height) return;
  first = std::max<std::int64_t>(first, 0);
  last = std::min<std::int64_t>(last, Width - 1);
  if (first > last) return;
  FillPixels(&pixels_[IndexOf(static_cast<std::int32_t>(first), y)],
             static_cast<std::size_t>(last - first + 1), colour);
}

void SheetCanvas::FillColumn(std::int32_t x, std::int64_t first, std::int64_t last, Rgb colour) {
  if (x < 0 || x >= Width) return;
  first = std::max<std::int64_t>(first, 0);
  last = std::min<std::int64_t>(last, Height - 1);
  for (auto y = static_cast<std::int32_t>(first); y <= last; ++y) pixels_[IndexOf(x, y)] = colour;
}

void SheetCanvas::CopyRow(std::int32_t x, std::int32_t y, std::span<const Rgb> colours) {
  if (y < 0 || y >= Height) return;
  const std::int64_t first = std::max<std::int64_t>(x, 0);
  const std::int64_t last =
      std::min<std::int64_t>(std::int64_t{x} + static_cast<std::int64_t>(colours.size()), Width);
  if (first >= last) return;
  std::memcpy(&pixels_[IndexOf(static_cast<std::int32_t>(first), y)], colours.data() + (first - x),
              static_cast<std::size_t>(last - first) * sizeof(Rgb));
}

void SheetCanvas::Fill(Rgb colour) {
  FillPixels(pixels_.data(), pixels_.size(), colour);
}

void SetPixel(SheetCanvas& canvas, std::int32_t x, std::int32_t y, Rgb colour) {
  canvas.SetPixel(x, y, colour);
}

void DrawLine(SheetCanvas& canvas, std::int32_t x1, std::int32_t y1, std::int32_t x2,
              std::int32_t y2, Rgb colour) {
  // The end pixel is excluded whichever way the line runs; 64 bits keep end - 1 from overflowing.
  const auto first = [](std::int32_t start, std::int32_t end) {
    return start < end ? std::int64_t{start} : std::int64_t{end} + 1;
  };
  const auto last = [](std::int32_t start, std::int32_t end) {
    return start < end ? std::int64_t{end} - 1 : std::int64_t{start};
  };
  // A slanting line is never asked for; drawing nothing keeps the canvas predictable.
  if (y1 == y2 && x1 != x2) {
    canvas.FillRow(y1, first(x1, x2), last(x1, x2), colour);
  } else if (x1 == x2 && y1 != y2) {
    canvas.FillColumn(x1, first(y1, y2), last(y1, y2), colour);
  }
}

void ResetCanvas(SheetCanvas& canvas, const BackgroundPicture& backgroundPicture) {
  canvas.Fill(canvas.BackgroundColour());
  if (!backgroundPicture) return;
  const RgbImage& picture = *backgroundPicture;
  if (picture.width <= 0 || picture.height <= 0) return;
  // Rows the pixel vector does not hold are left alone rather than read past its end.
  const auto storedRows =
      static_cast<std::int64_t>(picture.pixels.size() / static_cast<std::size_t>(picture.width));
  const std::int32_t width = std::min(picture.width, SheetCanvas::Width);
  const auto height = static_cast<std::int32_t>(
      std::min<std::int64_t>({picture.height, storedRows, SheetCanvas::Height}));
  for (std::int32_t y = 0; y < height; ++y) {
    canvas.CopyRow(
        0, y,
        std::span(picture.pixels)
            .subspan(static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width),
                     static_cast<std::size_t>(width)));
  }
}

}  // namespace calsheet
