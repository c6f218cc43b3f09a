#include "image/short_read_watch.h"

namespace calsheet {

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

}  // namespace calsheet
