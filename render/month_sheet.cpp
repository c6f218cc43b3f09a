#include "render/month_sheet.h"

#include <array>

#include "render/sheet_canvas.h"

namespace calsheet {
namespace {

constexpr std::int32_t CellWidth = 14;
constexpr std::int32_t CellHeight = 13;
// Line lengths in pixels; with the end pixel excluded the lines meet at the corners without
// overhang.
constexpr std::int32_t GridWidth = 7 * CellWidth + 1;    // 99
constexpr std::int32_t GridHeight = 6 * CellHeight + 1;  // 79

struct Origin {
  std::int32_t ox;
  std::int32_t oy;
};

// The halo is the grid shifted by one pixel every way, drawn column of origins by column.
constexpr std::array<Origin, 9> GridHaloOrigins{
    {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}};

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
      for (const Origin origin : GridHaloOrigins) DrawGrid(canvas, origin.ox, origin.oy, White);
    }
    DrawGrid(canvas, 1, 1, Black);
  }
  return DrawDays(canvas, 2, 4, options.OutlineDigits, options.SaturdayRed, yearText, monthText,
                  entries);
}

}  // namespace calsheet
