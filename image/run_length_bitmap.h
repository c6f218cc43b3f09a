#pragma once

#include <QIODevice>
#include <QImage>
#include <QImageReader>

namespace calsheet {

// Whether `device` holds a BI_RLE8 or BI_RLE4 bitmap, whose codes may skip pixels or end the
// picture early. Reads the header again from the start and goes back to where the device was.
bool IsRunLengthBitmap(QIODevice& device);

// A picture of the reader's size and format with every pixel 0 (the first palette colour), for
// the reader to decode into; null when the allocation limit would refuse it.
QImage ClearedPicture(const QImageReader& reader);

}  // namespace calsheet
