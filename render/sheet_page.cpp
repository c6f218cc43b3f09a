#include "render/sheet_page.h"

#include <algorithm>
#include <cstring>

namespace calsheet {

SheetPage::SheetPage(const PageLayout& layout, Rgb background)
    : layout_(layout),
      background_(background),
      pixels_(static_cast<std::size_t>(layout.Width()) * static_cast<std::size_t>(layout.Height()),
              background) {}

Rgb* SheetPage::CellStart(std::int32_t cell) {
  return pixels_.data() +
         static_cast<std::size_t>(layout_.Top(cell)) * static_cast<std::size_t>(layout_.Width()) +
         static_cast<std::size_t>(layout_.Left(cell));
}

void SheetPage::Lay(std::int32_t cell, const SheetCanvas& sheet) {
  const auto width = static_cast<std::size_t>(layout_.Width());
  Rgb* to = CellStart(cell);
  const Rgb* from = sheet.AllPixels().data();
  for (std::int32_t y = 0; y < SheetCanvas::Height; ++y, to += width, from += SheetCanvas::Width) {
    std::memcpy(static_cast<void*>(to), from, SheetCanvas::Width * sizeof(Rgb));
  }
}

void SheetPage::ClearFrom(std::int32_t first) {
  const auto width = static_cast<std::size_t>(layout_.Width());
  for (std::int32_t cell = first; cell < layout_.SheetsPerPage(); ++cell) {
    Rgb* to = CellStart(cell);
    for (std::int32_t y = 0; y < SheetCanvas::Height; ++y, to += width) {
      std::fill(to, to + SheetCanvas::Width, background_);
    }
  }
}

}  // namespace calsheet
