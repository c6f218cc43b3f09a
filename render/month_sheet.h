#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calendar/holiday_entry.h"
#include "calendar/holiday_fields.h"
#include "calendar/national_table.h"
#include "render/drawing_memory.h"
#include "render/rgb.h"
#include "render/rgb_image.h"
#include "render/sheet_canvas.h"
#include "render/sheet_options.h"

namespace calsheet {

// Draws the grid as the options say, then the days; returns the caption "yyyy/mm", or none when
// the first day of the month forms no date (only the grid is drawn then). What the drawing finds
// stays in `memory` for the next.
std::optional<std::u16string> DrawSheet(SheetCanvas& canvas, const SheetOptions& options,
                                        std::u16string_view yearText, std::u16string_view monthText,
                                        const HolidayFields& holidays, DrawingMemory& memory);
// The same with the entries read first and a fresh memory, for a single sheet.
std::optional<std::u16string> DrawSheet(SheetCanvas& canvas, const SheetOptions& options,
                                        std::u16string_view yearText, std::u16string_view monthText,
                                        std::span<const HolidayEntry> entries,
                                        NationalTable table = NationalTable::Table);

// ResetCanvas(canvas, backgroundPicture) and then DrawSheet, with the same pixels. Without a
// picture it copies the empty sheet, kept in `memory` from the drawing before when the background
// colour and the grid options are the same, and lays the days over it.
std::optional<std::u16string> ResetAndDrawSheet(
    SheetCanvas& canvas, const BackgroundPicture& backgroundPicture, const SheetOptions& options,
    std::u16string_view yearText, std::u16string_view monthText, const HolidayFields& holidays,
    DrawingMemory& memory);

// The 7 x 6 grid with its top-left corner at (ox, oy).
void DrawGrid(SheetCanvas& canvas, std::int32_t ox, std::int32_t oy, Rgb colour);

}  // namespace calsheet
