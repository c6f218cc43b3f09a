#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calendar/holiday_entry.h"
#include "render/rgb.h"
#include "render/sheet_canvas.h"

namespace calsheet {

struct SheetOptions {
  bool OutlineDigits = true;
  bool GridLines = true;
  bool OutlineGrid = false;
  bool SaturdayRed = false;
};

// Draws the grid as the options say, then the days; returns the caption "yyyy/mm", or none when
// the first day of the month forms no date (only the grid is drawn then).
std::optional<std::u16string> DrawSheet(SheetCanvas& canvas, const SheetOptions& options,
                                        std::u16string_view yearText, std::u16string_view monthText,
                                        std::span<const HolidayEntry> entries);

void DrawGrid(SheetCanvas& canvas, std::int32_t ox, std::int32_t oy, Rgb colour);

std::optional<std::u16string> DrawDays(SheetCanvas& canvas, std::int32_t ox, std::int32_t oy,
                                       bool outline, bool saturdayRed, std::u16string_view yearText,
                                       std::u16string_view monthText,
                                       std::span<const HolidayEntry> entries);

}  // namespace calsheet
