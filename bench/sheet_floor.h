#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "calendar/holiday_entry.h"
#include "render/rgb.h"
#include "render/sheet_canvas.h"
#include "render/sheet_options.h"

namespace calsheet {

// What a sheet costs at the least: the month's empty sheet copied whole, then the inside of each
// day's cell copied from a cell prepared with that day in its colour. It draws and resolves
// nothing; everything is prepared from the glyphs and grid lines when it is made.
class SheetFloor {
 public:
  // Precondition: yearText/monthText/01 forms a date.
  SheetFloor(Rgb background, const SheetOptions& options, std::u16string_view yearText,
             std::u16string_view monthText, std::span<const HolidayEntry> entries);

  void Draw(SheetCanvas& canvas) const;

 private:
  // The inside of a cell, between its black lines: 13 x 12 pixels.
  static constexpr std::int32_t CellInsideWidth = 13;
  static constexpr std::int32_t CellInsideHeight = 12;
  using CellInside = std::array<std::array<Rgb, CellInsideWidth>, CellInsideHeight>;

  SheetCanvas empty_;
  std::array<CellInside, 32> cells_{};  // by day
  std::int32_t start_ = 0;              // the column of day 1
  std::int32_t count_ = 0;
};

}  // namespace calsheet
