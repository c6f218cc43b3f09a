#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "render/rgb.h"
#include "render/rgb_image.h"
#include "render/sheet_canvas.h"

namespace calsheet {

// The longest side of a file's picture, in pixels after scaling: a BMP that size is 768 MiB, and
// many viewers open nothing larger. Every size of such a picture fits PNG's and BMP's fields.
inline constexpr std::int32_t MaxPageSide = 16384;

// Sheets laid row by row, left to right, `gap` pixels apart, with no border round them.
struct PageLayout {
  std::int32_t columns = 1;
  std::int32_t rows = 1;
  std::int32_t gap = 0;

  std::int32_t SheetsPerPage() const { return columns * rows; }
  std::int32_t Width() const { return columns * SheetCanvas::Width + (columns - 1) * gap; }
  std::int32_t Height() const { return rows * SheetCanvas::Height + (rows - 1) * gap; }
  // The top-left pixel of the page's sheet `cell` (0 for the first).
  std::int32_t Left(std::int32_t cell) const { return cell % columns * (SheetCanvas::Width + gap); }
  std::int32_t Top(std::int32_t cell) const { return cell / columns * (SheetCanvas::Height + gap); }
};

// One page of sheets, made in the background colour. Laying a sheet writes its cell only, so the
// gaps keep the background from page to page.
class SheetPage {
 public:
  SheetPage(const PageLayout& layout, Rgb background);

  void Lay(std::int32_t cell, const SheetCanvas& sheet);
  // The background colour in cell `first` and every cell after it: a page that is not filled
  // shows none of the sheets laid there before.
  void ClearFrom(std::int32_t first);

  // A pixel of the page, (0, 0) at its top-left; one off the page is not written.
  void SetPixel(std::int32_t x, std::int32_t y, Rgb colour) {
    if (static_cast<std::uint32_t>(x) < static_cast<std::uint32_t>(layout_.Width()) &&
        static_cast<std::uint32_t>(y) < static_cast<std::uint32_t>(layout_.Height())) {
      pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(layout_.Width()) +
              static_cast<std::size_t>(x)] = colour;
    }
  }

  const PageLayout& Layout() const { return layout_; }
  RgbPixels View() const { return {pixels_.data(), layout_.Width(), layout_.Height()}; }

 private:
  Rgb* CellStart(std::int32_t cell);

  PageLayout layout_;
  Rgb background_;
  std::vector<Rgb> pixels_;
};

}  // namespace calsheet
