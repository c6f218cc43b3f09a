#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calendar/holiday_entry.h"
#include "render/sheet_canvas.h"
#include "render/sheet_options.h"

namespace calsheet::testing {

// The month sheet drawn the long way, step by step as it is described: the grid line by line with
// DrawLine, its halo as the grid in white at nine origins, each day's halo as nine white passes of
// the number, and every number glyph by glyph from the font's texts, pixel by pixel. The sheet's
// own drawing must give the same pixels and caption for every input.
std::optional<std::u16string> ReferenceDrawSheet(SheetCanvas& canvas, const SheetOptions& options,
                                                 std::u16string_view yearText,
                                                 std::u16string_view monthText,
                                                 std::span<const HolidayEntry> entries);

}  // namespace calsheet::testing
