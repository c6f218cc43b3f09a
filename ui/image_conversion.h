#pragma once

#include <QImage>
#include <QString>

#include "render/rgb.h"
#include "render/rgb_image.h"

namespace calsheet {

// The part of `image` that the canvas can show, its top-left min(w, 101) x min(h, 96) pixels, in
// RGB whatever the image's format (palette, 1-bit, 16 bits per channel, alpha...). A pixel with
// transparency is laid over `backgroundColour`. Only that corner is converted, however large the
// image. A null image gives an empty picture.
RgbImage BackgroundFromImage(const QImage& image, Rgb backgroundColour);

struct ImageFile {
  QImage image;   // null when the file could not be read
  QString error;  // why, when `image` is null
};

// Decodes a PNG, BMP or JPEG file, telling the format by the content. Raises Qt's process-wide
// allocation limit so that pictures of up to 10000 x 10000 pixels (16 bits per channel
// included) decode; anything larger is refused rather than exhausting memory.
ImageFile ReadImageFile(const QString& path);

}  // namespace calsheet
