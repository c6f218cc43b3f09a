#include "bench/sheet_floor.h"

#include <cstring>
#include <string>

#include "calendar/date_service.h"
#include "calendar/holiday_resolution.h"
#include "render/digit_font.h"
#include "render/month_sheet.h"
#include "render/sheet_geometry.h"

namespace calsheet {
namespace {

using namespace sheet_geometry;

// Glyph by glyph through the font's own pixel lists, not through the sheet's stamps.
void DrawNumber(SheetCanvas& canvas, std::int32_t day, std::int32_t x, std::int32_t y, Rgb colour) {
  if (day >= 10) DrawGlyph(canvas, day / 10, x, y, colour);
  DrawGlyph(canvas, day % 10, x + 6, y, colour);
}

}  // namespace

SheetFloor::SheetFloor(Rgb background, const SheetOptions& options, std::u16string_view yearText,
                       std::u16string_view monthText, std::span<const HolidayEntry> entries)
    : empty_(background) {
  if (options.GridLines) {
    if (options.OutlineGrid) {
      for (std::int32_t ox = 0; ox <= 2; ++ox) {
        for (std::int32_t oy = 0; oy <= 2; ++oy) DrawGrid(empty_, ox, oy, White);
      }
    }
    DrawGrid(empty_, GridLeft, GridTop, Black);
  }

  std::u16string firstDay(yearText);
  firstDay.append(u"/").append(monthText).append(u"/01");
  const Date first = TryDateValue(firstDay).date;
  start_ = WeekdayOf(first) - 1;
  count_ = DaysInMonth(YearOf(first), MonthOf(first));
  const HolidayFlags flags = ResolveHolidays(entries, yearText, monthText);

  for (std::int32_t day = 1; day <= count_; ++day) {
    const std::int32_t column = (start_ + day - 1) % Columns;
    Rgb colour = Black;
    if (column == 0 || flags[static_cast<std::size_t>(day)]) {
      colour = Red;
    } else if (column == Columns - 1) {
      colour = options.SaturdayRed ? Red : Blue;
    }
    // Drawn in the top-left cell of a copy of the empty sheet, then cut out.
    SheetCanvas cell = empty_;
    if (options.OutlineDigits) {
      for (std::int32_t dx = -1; dx <= 1; ++dx) {
        for (std::int32_t dy = -1; dy <= 1; ++dy) {
          DrawNumber(cell, day, DaysLeft + dx, DaysTop + dy, White);
        }
      }
    }
    DrawNumber(cell, day, DaysLeft, DaysTop, colour);
    for (std::int32_t y = 0; y < CellInsideHeight; ++y) {
      for (std::int32_t x = 0; x < CellInsideWidth; ++x) {
        cells_[static_cast<std::size_t>(day)][static_cast<std::size_t>(y)]
              [static_cast<std::size_t>(x)] = cell.PixelAt(GridLeft + 1 + x, GridTop + 1 + y);
      }
    }
  }
}

void SheetFloor::Draw(SheetCanvas& canvas) const {
  SheetCanvas::Pixels& pixels = canvas.WritablePixels();
  std::memcpy(static_cast<void*>(pixels.data()), empty_.AllPixels().data(), sizeof pixels);
  for (std::int32_t day = 1; day <= count_; ++day) {
    const std::int32_t cell = start_ + day - 1;
    Rgb* const inside = pixels.data() +
                        (GridTop + 1 + CellHeight * (cell / Columns)) * SheetCanvas::Width +
                        GridLeft + 1 + CellWidth * (cell % Columns);
    const CellInside& from = cells_[static_cast<std::size_t>(day)];
    for (std::int32_t y = 0; y < CellInsideHeight; ++y) {
      std::memcpy(static_cast<void*>(inside + y * SheetCanvas::Width),
                  from[static_cast<std::size_t>(y)].data(), sizeof from[0]);
    }
  }
}

}  // namespace calsheet
