#include "image/run_length_bitmap.h"

#include <QByteArray>
#include <QSize>

namespace calsheet {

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

}  // namespace calsheet
