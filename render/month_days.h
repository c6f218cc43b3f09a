#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calendar/holiday_fields.h"
#include "calendar/holiday_memory.h"
#include "render/sheet_canvas.h"
#include "render/sheet_options.h"

namespace calsheet {

// The day numbers of the month in their cells, coloured by weekday and holiday, with a halo when
// the options ask for one. Returns the caption "yyyy/mm", or none (drawing nothing) when the first
// day of the month forms no date. The holidays are resolved with `memory`.
std::optional<std::u16string> DrawDays(SheetCanvas& canvas, const SheetOptions& options,
                                       std::u16string_view yearText, std::u16string_view monthText,
                                       const HolidayFields& holidays, HolidayMemory& memory);

}  // namespace calsheet
