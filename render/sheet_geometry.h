#pragma once

#include <cstdint>

// Where the month sheet puts its grid and its day numbers on the 101 x 96 canvas.
namespace calsheet::sheet_geometry {

inline constexpr std::int32_t Columns = 7;  // Sunday .. Saturday
inline constexpr std::int32_t Rows = 6;
inline constexpr std::int32_t CellWidth = 14;
inline constexpr std::int32_t CellHeight = 13;

// Line lengths in pixels; with the end pixel excluded the lines meet at the corners without
// overhang.
inline constexpr std::int32_t GridWidth = Columns * CellWidth + 1;  // 99
inline constexpr std::int32_t GridHeight = Rows * CellHeight + 1;   // 79

// The black grid's top-left corner: its lines run over x in [1, 99], y in [1, 79].
inline constexpr std::int32_t GridLeft = 1;
inline constexpr std::int32_t GridTop = 1;

// The first cell's number field; a cell's field is offset by whole cells from it.
inline constexpr std::int32_t DaysLeft = 2;
inline constexpr std::int32_t DaysTop = 4;
// Day numbers are right-aligned in two digit places.
inline constexpr std::int32_t DayFieldPlaces = 2;

// The grid halo is the grid drawn in white at the nine origins (0..2, 0..2), so its bands are
// three pixels wide and start one pixel before each black line.
inline constexpr std::int32_t HaloBand = 3;

}  // namespace calsheet::sheet_geometry
