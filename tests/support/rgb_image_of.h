#pragma once

#include <QImage>

#include "render/rgb_image.h"

namespace calsheet::test {

// The picture's colours, pixel by pixel, with any alpha dropped.
RgbImage RgbImageOf(const QImage& image);

}  // namespace calsheet::test
