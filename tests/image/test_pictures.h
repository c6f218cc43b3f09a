#pragma once

#include <QImage>

#include "render/rgb.h"

namespace calsheet::test_pictures {

// The colour under transparent pixels in these tests.
inline constexpr Rgb Under{10, 20, 30};

// A picture with a different colour in every pixel of the corner that matters.
inline QImage Numbered(int width, int height, QImage::Format format) {
  QImage image(width, height, QImage::Format_ARGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
  }
  return image.convertToFormat(format);
}

}  // namespace calsheet::test_pictures
