#include "render/month_sheet.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "render/month_days.h"
#include "render/sheet_canvas.h"
#include "render/sheet_geometry.h"

namespace calsheet {
namespace {

using namespace sheet_geometry;

constexpr std::int32_t Width = SheetCanvas::Width;
using Row = std::array<Rgb, Width>;

// The grid, and its halo (the grid in white at the nine origins (0..2, 0..2), which merge into
// bands three pixels wide round each black line), seen row by row: every row is one of five
// kinds, so that the grid is laid with one write per pixel.
enum class GridRow {
  None,   // outside the grid
  Edge,   // the halo's white across the canvas, above the top line or below the bottom one
  Band,   // the same between two black lines, crossed by the vertical lines
  Line,   // a black line, with the halo's white at both ends when haloed
  Posts,  // between two lines: the vertical lines, with the halo's white either side
};

// The halo reaches one pixel beyond the black lines on every side.
constexpr std::int32_t HaloLeft = GridLeft - 1;                     // 0
constexpr std::int32_t HaloTop = GridTop - 1;                       // 0
constexpr std::int32_t HaloBottom = GridTop + GridHeight;           // 80
static_assert(HaloLeft == 0 && GridLeft + GridWidth == Width - 1);  // it spans the canvas

GridRow GridRowAt(std::int32_t y, const SheetOptions& options) {
  if (!options.GridLines) return GridRow::None;
  if (options.OutlineGrid) {
    if (y < HaloTop || y > HaloBottom) return GridRow::None;
    if (y == HaloTop || y == HaloBottom) return GridRow::Edge;
    const std::int32_t fromLine = (y - GridTop + CellHeight) % CellHeight;  // [0, 12]
    if (fromLine == 0) return GridRow::Line;
    return fromLine == 1 || fromLine == CellHeight - 1 ? GridRow::Band : GridRow::Posts;
  }
  if (y < GridTop || y >= GridTop + GridHeight) return GridRow::None;
  return (y - GridTop) % CellHeight == 0 ? GridRow::Line : GridRow::Posts;
}

constexpr Row WhiteRow = [] {
  Row row;
  row.fill(White);
  return row;
}();
// Black over x = 1..99; white at both ends for the halo.
constexpr Row LineRow = [] {
  Row row = WhiteRow;
  for (std::int32_t x = GridLeft; x < GridLeft + GridWidth; ++x) row[x] = Black;
  return row;
}();
constexpr Row BandRow = [] {
  Row row = WhiteRow;
  for (std::int32_t j = 0; j <= Columns; ++j) row[GridLeft + CellWidth * j] = Black;
  return row;
}();
constexpr std::array<Rgb, HaloBand> HaloPost{White, Black, White};

// Sets the grid's pixels of one kind of row and leaves the others as they are.
void LayGridRow(Rgb* row, GridRow kind, bool halo) {
  switch (kind) {
    case GridRow::None:
      return;
    case GridRow::Edge:
      std::copy(WhiteRow.begin(), WhiteRow.end(), row);
      return;
    case GridRow::Band:
      std::copy(BandRow.begin(), BandRow.end(), row);
      return;
    case GridRow::Line:
      if (halo) {
        std::copy(LineRow.begin(), LineRow.end(), row);
      } else {
        std::copy_n(LineRow.begin() + GridLeft, GridWidth, row + GridLeft);
      }
      return;
    case GridRow::Posts:
      for (std::int32_t j = 0; j <= Columns; ++j) {
        if (halo) {
          std::copy(HaloPost.begin(), HaloPost.end(), row + HaloLeft + CellWidth * j);
        } else {
          row[GridLeft + CellWidth * j] = Black;
        }
      }
      return;
  }
}

void LayGrid(SheetCanvas& canvas, const SheetOptions& options) {
  for (std::int32_t y = 0; y < SheetCanvas::Height; ++y) {
    Rgb* const row = canvas.WritablePixels().data() + static_cast<std::ptrdiff_t>(y) * Width;
    LayGridRow(row, GridRowAt(y, options), options.OutlineGrid);
  }
}

// The empty sheet for the background colour and the grid options, made again only when they
// differ from the drawing before.
const SheetCanvas::Pixels& EmptySheet(DrawingMemory& memory, Rgb background,
                                      const SheetOptions& options) {
  auto& made = memory.emptySheet;
  if (!made || made->background != background || made->gridLines != options.GridLines ||
      made->outlineGrid != options.OutlineGrid) {
    made.emplace(DrawingMemory::EmptySheet{background, options.GridLines, options.OutlineGrid,
                                           SheetCanvas(background)});
    LayGrid(made->canvas, options);
  }
  return made->canvas.AllPixels();
}

}  // namespace

void DrawGrid(SheetCanvas& canvas, std::int32_t ox, std::int32_t oy, Rgb colour) {
  for (std::int32_t i = 0; i <= Rows; ++i) {
    DrawLine(canvas, ox, oy + CellHeight * i, ox + GridWidth, oy + CellHeight * i, colour);
  }
  for (std::int32_t j = 0; j <= Columns; ++j) {
    DrawLine(canvas, ox + CellWidth * j, oy, ox + CellWidth * j, oy + GridHeight, colour);
  }
}

std::optional<std::u16string> DrawSheet(SheetCanvas& canvas, const SheetOptions& options,
                                        std::u16string_view yearText, std::u16string_view monthText,
                                        const HolidayFields& holidays, DrawingMemory& memory) {
  LayGrid(canvas, options);
  return DrawDays(canvas, options, yearText, monthText, holidays, memory.holidays);
}

std::optional<std::u16string> DrawSheet(SheetCanvas& canvas, const SheetOptions& options,
                                        std::u16string_view yearText, std::u16string_view monthText,
                                        std::span<const HolidayEntry> entries,
                                        NationalTable table) {
  DrawingMemory memory;
  return DrawSheet(canvas, options, yearText, monthText, ReadHolidayFields(entries, table), memory);
}

std::optional<std::u16string> ResetAndDrawSheet(
    SheetCanvas& canvas, const BackgroundPicture& backgroundPicture, const SheetOptions& options,
    std::u16string_view yearText, std::u16string_view monthText, const HolidayFields& holidays,
    DrawingMemory& memory) {
  if (backgroundPicture) {
    ResetCanvas(canvas, backgroundPicture);
    return DrawSheet(canvas, options, yearText, monthText, holidays, memory);
  }
  SheetCanvas::Pixels& pixels = canvas.WritablePixels();
  std::memcpy(static_cast<void*>(pixels.data()),
              EmptySheet(memory, canvas.BackgroundColour(), options).data(), sizeof pixels);
  return DrawDays(canvas, options, yearText, monthText, holidays, memory.holidays);
}

}  // namespace calsheet
