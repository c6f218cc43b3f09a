#include "image/picture_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QFile>
#include <QMimeData>
#include <QRect>
#include <QStringList>

#include "image/run_length_bitmap.h"

namespace calsheet {
namespace {

// Lossless formats first, so that a picture offered several ways arrives as it was drawn; PNG
// before BMP, since it is the smaller of the two to carry between programs.
QStringList ImageFormatsByPreference(const QMimeData& data) {
  const QStringList offered = data.formats();
  QStringList formats;
  for (const QString& lossless : {QStringLiteral("image/png"), QStringLiteral("image/bmp")}) {
    if (offered.contains(lossless)) formats.append(lossless);
  }
  for (const QString& format : offered) {
    if (format.startsWith(QLatin1String("image/")) && !formats.contains(format)) {
      formats.append(format);
    }
  }
  return formats;
}

std::optional<QImage> DecodedWithinLimit(QIODevice& source, QSize wanted) {
  WholeImageReader whole(source);
  QImage image = ReadTopLeft(whole, wanted);
  if (image.isNull()) return std::nullopt;
  return image;
}

}  // namespace

WholeImageReader::WholeImageReader(QIODevice& source) : watch_(source), reader_(&watch_) {
  // Qt keeps one limit for the process; every picture read passes here, so none is read under
  // Qt's default.
  QImageReader::setAllocationLimit(PictureAllocationLimitMegabytes);
}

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

std::optional<QImage> ReadPicture(QIODevice& source, QSize wanted) {
  return DecodedWithinLimit(source, wanted);
}

namespace {

// Opens the file by the bytes of `path`, checks that it is a PNG, BMP or JPEG, and hands the
// reader to `decode`.
template <typename Decode>
ImageFile DecodeImageFile(const std::string& path, const Decode& decode) {
  const ImageFile cannotOpen{{}, QStringLiteral("cannot open the file")};
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return cannotOpen;
  // open() takes a folder, which the picture's reader would call no image.
  struct stat status {};
  if (::fstat(descriptor, &status) != 0 || S_ISDIR(status.st_mode)) {
    ::close(descriptor);
    return cannotOpen;
  }
  QFile file;
  if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(descriptor);
    return cannotOpen;
  }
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
  return decode(whole);
}

QString AboveLimit(QSize size, int maxSide) {
  return QStringLiteral("a picture of %1 x %2 pixels is above the limit of %3 pixels on a side")
      .arg(size.width())
      .arg(size.height())
      .arg(maxSide);
}

}  // namespace

ImageFile ReadImageFile(const std::string& path, QSize wanted) {
  return DecodeImageFile(path, [wanted](WholeImageReader& whole) -> ImageFile {
    QImage image = ReadTopLeft(whole, wanted);
    if (image.isNull()) return {{}, whole.ErrorString()};
    return {std::move(image), {}};
  });
}

ImageFile ReadWholeImageFile(const std::string& path, int maxSide) {
  return DecodeImageFile(path, [maxSide](WholeImageReader& whole) -> ImageFile {
    const QSize told = whole.Reader().size();
    if (told.width() > maxSide || told.height() > maxSide) return {{}, AboveLimit(told, maxSide)};
    // One pixel past the limit tells a header that understated the size.
    QImage image = ReadTopLeft(whole, QSize(maxSide + 1, maxSide + 1));
    if (image.isNull()) return {{}, whole.ErrorString()};
    if (image.width() > maxSide || image.height() > maxSide) {
      return {{}, QStringLiteral("the picture is larger than its header says, and above the "
                                 "limit of %1 pixels on a side")
                      .arg(maxSide)};
    }
    return {std::move(image), {}};
  });
}

std::optional<QImage> ReadOfferedPicture(const QMimeData& data, QSize wanted) {
  for (const QString& format : ImageFormatsByPreference(data)) {
    QByteArray bytes = data.data(format);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    if (auto image = DecodedWithinLimit(buffer, wanted)) return image;
  }
  if (data.hasImage()) {
    const QImage image = qvariant_cast<QImage>(data.imageData());
    if (!image.isNull()) return image.copy(QRect(QPoint(0, 0), image.size().boundedTo(wanted)));
  }
  return std::nullopt;
}

}  // namespace calsheet
