#include "ui/clipboard_exchange.h"

#include <QBuffer>
#include <QByteArray>
#include <QClipboard>
#include <QImageReader>
#include <QMimeData>
#include <QRect>
#include <QString>
#include <QStringList>

#include "ui/image_conversion.h"

namespace calsheet {
namespace {

QByteArray Encoded(const QImage& picture, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, format);
  return bytes;
}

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

}  // namespace

void PutPicture(QClipboard& clipboard, const QImage& picture) {
  auto* data = new QMimeData;
  data->setImageData(picture);
  data->setData(QStringLiteral("image/png"), Encoded(picture, "PNG"));
  // Qt writes BMP uncompressed with 24 bits per pixel for any image without a palette.
  data->setData(QStringLiteral("image/bmp"),
                Encoded(picture.convertToFormat(QImage::Format_RGB888), "BMP"));
  clipboard.setMimeData(data);
}

std::optional<QImage> DecodePicture(QIODevice& source, QSize wanted) {
  QImageReader::setAllocationLimit(PictureAllocationLimitMegabytes);
  // The content decides the format: the name a picture comes under may be wrong.
  WholeImageReader whole(source);
  QImage image = ReadTopLeft(whole, wanted);
  if (image.isNull()) return std::nullopt;
  return image;
}

std::optional<QImage> TakePicture(const QMimeData& data, QSize wanted) {
  for (const QString& format : ImageFormatsByPreference(data)) {
    QByteArray bytes = data.data(format);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    if (auto image = DecodePicture(buffer, wanted)) return image;
  }
  // Within one process an image may be offered without any encoded form.
  if (data.hasImage()) {
    const QImage image = qvariant_cast<QImage>(data.imageData());
    if (!image.isNull()) return image.copy(QRect(QPoint(0, 0), image.size().boundedTo(wanted)));
  }
  return std::nullopt;
}

std::optional<QImage> TakePicture(const QClipboard& clipboard, QSize wanted) {
  const QMimeData* data = clipboard.mimeData();
  if (data == nullptr) return std::nullopt;
  return TakePicture(*data, wanted);
}

}  // namespace calsheet
