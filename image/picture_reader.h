#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QString>
#include <optional>
#include <string>

#include "image/short_read_watch.h"

class QMimeData;

namespace calsheet {

// What Qt may set aside to decode one picture, for files and pastes alike. Qt's default of 128 MB
// refuses an 8000 x 8000 paste; 10000 x 10000 pixels at 8 bytes each (16 bits per channel with
// alpha) is 800 MB. Beyond this a picture is refused unread.
inline constexpr int PictureAllocationLimitMegabytes = 1024;

// A QImageReader over `source` (open for reading, at its start) that refuses a BMP whose data
// ends before its header says the picture does: Qt's BMP reader stops there without an error and
// hands back the rest of the picture uninitialised. It sets Qt's process-wide allocation limit to
// PictureAllocationLimitMegabytes, so that pictures of up to 10000 x 10000 pixels (16 bits per
// channel included) decode and anything larger is refused rather than exhausting memory.
class WholeImageReader {
 public:
  explicit WholeImageReader(QIODevice& source);

  QImageReader& Reader() { return reader_; }
  // Null when the picture could not be read, or was cut short.
  QImage Read();
  QString ErrorString() const;

 private:
  ShortReadWatch watch_;
  QImageReader reader_;
  bool cutShort_ = false;
};

// The top-left `wanted` part of the picture, or null. Readers that can decode only that part
// do, so that a huge picture (or a header that claims one) costs little more than the part kept;
// the rest are cut after decoding, also when the header told another size than the picture has.
QImage ReadTopLeft(WholeImageReader& whole, QSize wanted);

// The top-left `wanted` part of an encoded picture in any format Qt reads, told by the content,
// within the allocation limit; none when it does not decode.
std::optional<QImage> ReadPicture(QIODevice& source, QSize wanted);

struct ImageFile {
  QImage image;   // null when the file could not be read
  QString error;  // why, when `image` is null
};

// Decodes the top-left `wanted` part of a PNG, BMP or JPEG file, telling the format by the
// content, within the allocation limit. The path is bytes as given, opened as they stand: a
// QString could not hold a name that is not UTF-8.
ImageFile ReadImageFile(const std::string& path, QSize wanted);
// The whole of a PNG, BMP or JPEG file, read as ReadImageFile reads it; one above `maxSide`
// pixels on a side is refused, by its header before it is decoded.
ImageFile ReadWholeImageFile(const std::string& path, int maxSide);

// The top-left part, at most `wanted` in size, of the first image in `data` that decodes,
// whatever image format it is offered in (the content decides, not the name); none when nothing
// decodes, within the allocation limit. Within one process an image may be there without any
// encoded form.
std::optional<QImage> ReadOfferedPicture(const QMimeData& data, QSize wanted);

}  // namespace calsheet
