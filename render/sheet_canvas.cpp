#include "render/sheet_canvas.h"

#include <algorithm>

namespace calsheet {
namespace {

constexpr bool OnCanvas(std::int32_t x, std::int32_t y) {
  return x >= 0 && x < SheetCanvas::Width && y >= 0 && y < SheetCanvas::Height;
}

constexpr std::size_t IndexOf(std::int32_t x, std::int32_t y) {
  return static_cast<std::size_t>(y) * SheetCanvas::Width + static_cast<std::size_t>(x);
}

// The pixels a line covers along its axis, end excluded, as an inclusive range cut to [0, limit).
// Computed in 64 bits so that far-off coordinates neither overflow nor cost a long loop.
struct Span {
  std::int64_t first;
  std::int64_t last;
};

Span CoveredSpan(std::int32_t start, std::int32_t end, std::int32_t limit) {
  std::int64_t first = start;
  std::int64_t last = start;
  if (start < end) {
    last = std::int64_t{end} - 1;
  } else {
    first = std::int64_t{end} + 1;
  }
  return {std::max<std::int64_t>(first, 0), std::min<std::int64_t>(last, limit - 1)};
}

}  // namespace

SheetCanvas::SheetCanvas(Rgb backgroundColour) : background_(backgroundColour) {
  pixels_.fill(backgroundColour);
}

Rgb SheetCanvas::PixelAt(std::int32_t x, std::int32_t y) const {
  return pixels_[IndexOf(x, y)];
}

RgbImage SheetCanvas::ToImage() const {
  return RgbImage{Width, Height, std::vector<Rgb>(pixels_.begin(), pixels_.end())};
}

void SheetCanvas::SetPixel(std::int32_t x, std::int32_t y, Rgb colour) {
  if (OnCanvas(x, y)) pixels_[IndexOf(x, y)] = colour;
}

void SheetCanvas::Fill(Rgb colour) {
  pixels_.fill(colour);
}

void SetPixel(SheetCanvas& canvas, std::int32_t x, std::int32_t y, Rgb colour) {
  canvas.SetPixel(x, y, colour);
}

void DrawLine(SheetCanvas& canvas, std::int32_t x1, std::int32_t y1, std::int32_t x2,
              std::int32_t y2, Rgb colour) {
  // A slanting line is never asked for; drawing nothing keeps the canvas predictable.
  if (y1 == y2 && x1 != x2) {
    const Span span = CoveredSpan(x1, x2, SheetCanvas::Width);
    for (std::int64_t x = span.first; x <= span.last; ++x) {
      canvas.SetPixel(static_cast<std::int32_t>(x), y1, colour);
    }
  } else if (x1 == x2 && y1 != y2) {
    const Span span = CoveredSpan(y1, y2, SheetCanvas::Height);
    for (std::int64_t y = span.first; y <= span.last; ++y) {
      canvas.SetPixel(x1, static_cast<std::int32_t>(y), colour);
    }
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
    for (std::int32_t x = 0; x < width; ++x) {
      canvas.SetPixel(x, y, picture.At(x, y));
    }
  }
}

}  // namespace calsheet
