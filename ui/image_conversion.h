#pragma once

#include <QIODevice>
#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QString>

#include "render/rgb.h"
#include "render/rgb_image.h"

namespace calsheet {

// What Qt may set aside to decode one picture, for files and pastes alike. Qt's default of 128 MB
// refuses an 8000 x 8000 paste; 10000 x 10000 pixels at 8 bytes each (16 bits per channel with
// alpha) is 800 MB. Beyond this a picture is refused unread.
inline constexpr int PictureAllocationLimitMegabytes = 1024;

// The part of `image` that the canvas can show, its top-left min(w, 101) x min(h, 96) pixels, in
// RGB whatever the image's format (palette, 1-bit, 16 bits per channel, alpha...). A pixel with
// transparency is laid over `backgroundColour`. Only that corner is converted, however large the
// image. A null image gives an empty picture.
RgbImage BackgroundFromImage(const QImage& image, Rgb backgroundColour);

struct ImageFile {
  QImage image;   // null when the file could not be read
  QString error;  // why, when `image` is null
};

// Passes reads through to `source` unbuffered and notes whether one got less than it asked for.
class ShortReadWatch final : public QIODevice {
 public:
  explicit ShortReadWatch(QIODevice& source);

  bool RanShort() const { return ranShort_; }
  void Forget() { ranShort_ = false; }

  bool isSequential() const override { return source_.isSequential(); }
  qint64 size() const override { return source_.size(); }
  bool seek(qint64 position) override;

 protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  QIODevice& source_;
  bool ranShort_ = false;
};

// A QImageReader over `source` (open for reading, at its start) that refuses a BMP whose data
// ends before its header says the picture does: Qt's BMP reader stops there without an error and
// hands back the rest of the picture uninitialised.
class WholeImageReader {
 public:
  explicit WholeImageReader(QIODevice& source) : watch_(source), reader_(&watch_) {}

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

// Decodes the top-left `wanted` part of a PNG, BMP or JPEG file, telling the format by the
// content. Raises Qt's process-wide allocation limit so that pictures of up to 10000 x 10000
// pixels (16 bits per channel included) decode; anything larger is refused rather than
// exhausting memory.
ImageFile ReadImageFile(const QString& path, QSize wanted);

}  // namespace calsheet
