#include "render/month_sheet.h"

#include "render/sheet_canvas.h"

namespace calsheet {
namespace {

constexpr std::int32_t CellWidth = 14;
constexpr std::int32_t CellHeight = 13;
// Line lengths in pixels; with the end pixel excluded the lines meet at the corners without
// overhang.
constexpr std::int32_t GridWidth = 7 * CellWidth + 1;    // 99
constexpr std::int32_t GridHeight = 6 * CellHeight + 1;  // 79

// The halo is the grid drawn in white at the nine origins (0..2, 0..2). Those nine grids merge into
// bands three pixels wide: rows 13i..13i+2 across x = 0..100, and columns 14j..14j+2 down
// y = 0..80. Filling the bands sets exactly the pixels that the nine grids set, with a fraction
// of the writes; the columns skip the rows that the row bands have already filled.
void DrawGridHalo(SheetCanvas& canvas) {
  constexpr std::int32_t Band = 3;
  for (std::int32_t i = 0; i <= 6; ++i) {
    for (std::int32_t d = 0; d < Band; ++d) {
      canvas.FillRow(CellHeight * i + d, 0, GridWidth + Band - 2, White);
    }
  }
  for (std::int32_t j = 0; j <= 7; ++j) {
    for (std::int32_t d = 0; d < Band; ++d) {
      for (std::int32_t i = 0; i < 6; ++i) {
        canvas.FillColumn(CellWidth * j + d, CellHeight * i + Band, CellHeight * (i + 1) - 1,
                          White);
      }
    }
  }
}

}  // namespace

void DrawGrid(SheetCanvas& canvas, std::int32_t ox, std::int32_t oy, Rgb colour) {
  for (std::int32_t i = 0; i <= 6; ++i) {
    DrawLine(canvas, ox, oy + CellHeight * i, ox + GridWidth, oy + CellHeight * i, colour);
  }
  for (std::int32_t j = 0; j <= 7; ++j) {
    DrawLine(canvas, ox + CellWidth * j, oy, ox + CellWidth * j, oy + GridHeight, colour);
  }
}

std::optional<std::u16string> DrawSheet(SheetCanvas& canvas, const SheetOptions& options,
                                        std::u16string_view yearText, std::u16string_view monthText,
                                        std::span<const HolidayEntry> entries) {
  if (options.GridLines) {
    if (options.OutlineGrid) {
      DrawGridHalo(canvas);
    }
    DrawGrid(canvas, 1, 1, Black);
  }
  return DrawDays(canvas, 2, 4, options.OutlineDigits, options.SaturdayRed, yearText, monthText,
                  entries);
}

}  // namespace calsheet
