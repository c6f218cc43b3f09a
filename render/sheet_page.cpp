#include "render/sheet_page.h"

#include <algorithm>
#include <cstring>

namespace calsheet {

SheetPage::SheetPage(const PageLayout& layout, Rgb background)
    : layout_(layout),
      background_(background),
      pixels_(static_cast<std::size_t>(layout.Width()) * static_cast<std::size_t>(layout.Height()),
              background) {}

void SheetPage::Clear() {
  std::fill(pixels_.begin(), pixels_.end(), background_);
}

void SheetPage::Lay(std::int32_t cell, const SheetCanvas& sheet) {
  const auto width = static_cast<std::size_t>(layout_.Width());
  Rgb* to = pixels_.data() + static_cast<std::size_t>(layout_.Top(cell)) * width +
            static_cast<std::size_t>(layout_.Left(cell));
  const Rgb* from = sheet.AllPixels().data();
  for (std::int32_t y = 0; y < SheetCanvas::Height; ++y, to += width, from += SheetCanvas::Width) {
    std::memcpy(static_cast<void*>(to), from, SheetCanvas::Width * sizeof(Rgb));
  }
}

}  // namespace calsheet
