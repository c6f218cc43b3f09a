#include "ui/image_conversion.h"

#include <QFile>
#include <QImageReader>
#include <QRect>
#include <algorithm>
#include <cstdint>

#include "render/sheet_canvas.h"

namespace calsheet {
namespace {

std::uint8_t Over(int source, int alpha, int background) {
  return static_cast<std::uint8_t>((source * alpha + background * (255 - alpha) + 127) / 255);
}

}  // namespace

RgbImage BackgroundFromImage(const QImage& image, Rgb backgroundColour) {
  if (image.isNull()) return {};
  const int width = std::min(image.width(), SheetCanvas::Width);
  const int height = std::min(image.height(), SheetCanvas::Height);
  const QImage corner = image.copy(0, 0, width, height);

  RgbImage picture{width, height, {}};
  picture.pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  if (!corner.hasAlphaChannel()) {
    const QImage rgb = corner.convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
      const uchar* line = rgb.constScanLine(y);
      for (int x = 0; x < width; ++x) {
        picture.pixels.push_back({line[3 * x], line[3 * x + 1], line[3 * x + 2]});
      }
    }
    return picture;
  }
  // Not premultiplied, so that each channel is the colour itself and the blend is done once.
  const QImage argb = corner.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < height; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < width; ++x) {
      const QRgb pixel = line[x];
      const int alpha = qAlpha(pixel);
      picture.pixels.push_back({Over(qRed(pixel), alpha, backgroundColour.r),
                                Over(qGreen(pixel), alpha, backgroundColour.g),
                                Over(qBlue(pixel), alpha, backgroundColour.b)});
    }
  }
  return picture;
}

ShortReadWatch::ShortReadWatch(QIODevice& source) : source_(source) {
  // Unbuffered, so that every read of the decoder reaches readData with the size it asked for.
  open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool ShortReadWatch::seek(qint64 position) {
  return source_.seek(position) && QIODevice::seek(position);
}

qint64 ShortReadWatch::readData(char* data, qint64 maxSize) {
  const qint64 got = source_.read(data, maxSize);
  if (got < maxSize) ranShort_ = true;
  return got;
}

namespace {

// BI_RLE8 and BI_RLE4: run-length bitmaps, whose codes may skip pixels or end the picture early.
// The reader has moved past the header by now; it is read again from the start of the data.
bool IsRunLengthBitmap(QIODevice& device) {
  const qint64 position = device.pos();
  if (device.isSequential() || !device.seek(0)) return false;
  const QByteArray header = device.read(34);
  device.seek(position);
  if (header.size() < 34 || !header.startsWith("BM")) return false;
  const auto compression =
      static_cast<unsigned char>(header[30]) | static_cast<unsigned char>(header[31]) << 8 |
      static_cast<unsigned char>(header[32]) << 16 | static_cast<unsigned char>(header[33]) << 24;
  return compression == 1 || compression == 2;
}

// A picture of the reader's size and format with every pixel 0, or null when the allocation
// limit would refuse it.
QImage ClearedPicture(const QImageReader& reader) {
  const QSize size = reader.size();
  const QImage::Format format = reader.imageFormat();
  if (!size.isValid() || format == QImage::Format_Invalid) return {};
  const qint64 bytes =
      qint64{size.width()} * size.height() * QImage::toPixelFormat(format).bitsPerPixel() / 8;
  if (bytes > qint64{QImageReader::allocationLimit()} * 1024 * 1024) return {};
  QImage picture(size, format);
  if (!picture.isNull()) picture.fill(0);
  return picture;
}

}  // namespace

QImage WholeImageReader::Read() {
  // Telling the format peeks at more than a short picture holds; only the decoding counts.
  const bool bitmap = reader_.format() == "bmp";
  const bool runLength = bitmap && IsRunLengthBitmap(watch_);
  watch_.Forget();
  QImage image;
  if (runLength) {
    // Qt's reader leaves the pixels that the codes skip as whatever memory held before; decoding
    // into a cleared picture gives them the first palette colour instead.
    image = ClearedPicture(reader_);
    if (image.isNull() || !reader_.read(&image)) image = {};
  } else {
    image = reader_.read();
  }
  // A cut PNG fails by itself and a cut JPEG is filled in; only the BMP reader hands back
  // memory it never wrote.
  cutShort_ = bitmap && watch_.RanShort();
  if (cutShort_) return {};
  return image;
}

QString WholeImageReader::ErrorString() const {
  return cutShort_ ? QStringLiteral("the picture's data ends early") : reader_.errorString();
}

QImage ReadTopLeft(WholeImageReader& whole, QSize wanted) {
  QImageReader& reader = whole.Reader();
  const QSize size = reader.size();
  if (size.isValid()) reader.setClipRect(QRect(QPoint(0, 0), size.boundedTo(wanted)));
  QImage image = whole.Read();
  // A header may tell another size than the picture has (a GIF's screen of 1 x 0 holding a frame
  // of 1 x 10753), and then nothing was cut.
  if (!image.isNull() && !QRect(QPoint(0, 0), wanted).contains(image.rect())) {
    image = image.copy(QRect(QPoint(0, 0), image.size().boundedTo(wanted)));
  }
  return image;
}

ImageFile ReadImageFile(const QString& path, QSize wanted) {
  QImageReader::setAllocationLimit(PictureAllocationLimitMegabytes);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {{}, QStringLiteral("cannot open the file")};
  WholeImageReader whole(file);
  QImageReader& reader = whole.Reader();
  // The picture is laid on as its pixels are stored, as a pasted bitmap would be.
  reader.setAutoTransform(false);
  const QByteArray format = reader.format();
  if (format.isEmpty()) return {{}, QStringLiteral("not a PNG, BMP or JPEG image")};
  if (format != "png" && format != "bmp" && format != "jpeg") {
    return {{},
            QStringLiteral("not a PNG, BMP or JPEG image (it is %1)")
                .arg(QString::fromLatin1(format).toUpper())};
  }
  QImage image = ReadTopLeft(whole, wanted);
  if (image.isNull()) return {{}, whole.ErrorString()};
  return {std::move(image), {}};
}

}  // namespace calsheet
