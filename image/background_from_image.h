#pragma once

#include <QImage>

#include "render/rgb.h"
#include "render/rgb_image.h"

namespace calsheet {

// Every pixel of `image` in RGB whatever the image's format (palette, 1-bit, 16 bits per channel,
// alpha...); a pixel with transparency is laid over `under`. A null image gives an empty picture.
RgbImage RgbPictureOf(const QImage& image, Rgb under);

// The part of `image` that the canvas can show, its top-left min(w, 101) x min(h, 96) pixels, as
// RgbPictureOf makes them over `backgroundColour`. Only that corner is converted, however large
// the image.
RgbImage BackgroundFromImage(const QImage& image, Rgb backgroundColour);

}  // namespace calsheet
