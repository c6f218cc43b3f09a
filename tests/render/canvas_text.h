#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "render/rgb.h"
#include "render/sheet_canvas.h"

namespace calsheet::testing {

// One character per pixel, rows separated by '\n': '.' the canvas's background colour, '#' black,
// 'o' white, 'r' red, 'b' blue, '?' anything else. Pixels off the canvas show as ' '.
inline std::string Picture(const SheetCanvas& canvas, std::int32_t left, std::int32_t top,
                           std::int32_t width, std::int32_t height) {
  std::string text;
  for (std::int32_t y = top; y < top + height; ++y) {
    for (std::int32_t x = left; x < left + width; ++x) {
      if (x < 0 || x >= SheetCanvas::Width || y < 0 || y >= SheetCanvas::Height) {
        text += ' ';
        continue;
      }
      const Rgb pixel = canvas.PixelAt(x, y);
      if (pixel == canvas.BackgroundColour()) {
        text += '.';
      } else if (pixel == Black) {
        text += '#';
      } else if (pixel == White) {
        text += 'o';
      } else if (pixel == Red) {
        text += 'r';
      } else if (pixel == Blue) {
        text += 'b';
      } else {
        text += '?';
      }
    }
    text += '\n';
  }
  return text;
}

struct ColourCounts {
  int black = 0;
  int white = 0;
  int red = 0;
  int blue = 0;
  int background = 0;
  int other = 0;
  friend bool operator==(const ColourCounts&, const ColourCounts&) = default;
};

inline ColourCounts CountColours(const SheetCanvas& canvas) {
  ColourCounts counts;
  for (const Rgb pixel : canvas.AllPixels()) {
    if (pixel == canvas.BackgroundColour()) {
      ++counts.background;
    } else if (pixel == Black) {
      ++counts.black;
    } else if (pixel == White) {
      ++counts.white;
    } else if (pixel == Red) {
      ++counts.red;
    } else if (pixel == Blue) {
      ++counts.blue;
    } else {
      ++counts.other;
    }
  }
  return counts;
}

inline std::ostream& operator<<(std::ostream& out, const ColourCounts& counts) {
  return out << "{black " << counts.black << ", white " << counts.white << ", red " << counts.red
             << ", blue " << counts.blue << ", background " << counts.background << ", other "
             << counts.other << "}";
}

// A colour that the sheet never draws with, so that untouched pixels are told apart.
inline constexpr Rgb TestBackground{212, 208, 200};

}  // namespace calsheet::testing
