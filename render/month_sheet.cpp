#include "render/month_sheet.h"

#include "render/month_days.h"
#include "render/sheet_canvas.h"
#include "render/sheet_geometry.h"

namespace calsheet {
namespace {

using namespace sheet_geometry;

// The halo is the grid drawn in white at the nine origins (0..2, 0..2). Those nine grids merge into
// bands three pixels wide: rows 13i..13i+2 across x = 0..100, and columns 14j..14j+2 down
// y = 0..80. Filling the bands sets exactly the pixels that the nine grids set, with a fraction
// of the writes; the columns skip the rows that the row bands have already filled.
void DrawGridHalo(SheetCanvas& canvas) {
  constexpr std::int32_t Band = HaloBand;
  for (std::int32_t i = 0; i <= Rows; ++i) {
    for (std::int32_t d = 0; d < Band; ++d) {
      canvas.FillRow(CellHeight * i + d, 0, GridWidth + Band - 2, White);
    }
  }
  for (std::int32_t j = 0; j <= Columns; ++j) {
    for (std::int32_t d = 0; d < Band; ++d) {
      for (std::int32_t i = 0; i < Rows; ++i) {
        canvas.FillColumn(CellWidth * j + d, CellHeight * i + Band, CellHeight * (i + 1) - 1,
                          White);
      }
    }
  }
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
                                        const HolidayFields& holidays) {
  if (options.GridLines) {
    if (options.OutlineGrid) {
      DrawGridHalo(canvas);
    }
    DrawGrid(canvas, GridLeft, GridTop, Black);
  }
  return DrawDays(canvas, options, yearText, monthText, holidays);
}

std::optional<std::u16string> DrawSheet(SheetCanvas& canvas, const SheetOptions& options,
                                        std::u16string_view yearText, std::u16string_view monthText,
                                        std::span<const HolidayEntry> entries) {
  return DrawSheet(canvas, options, yearText, monthText, ReadHolidayFields(entries));
}

}  // namespace calsheet
