#include "ui/whole_file_write.h"

#include <QSaveFile>

namespace calsheet {

std::optional<QString> WriteWholeFile(const QString& path, std::string_view bytes) {
  // Unbuffered: through a buffer, a write that stops short on a full disk or at a size limit
  // leaves no error behind, and the commit would rename the cut file into place.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
  const auto size = static_cast<qint64>(bytes.size());
  const qint64 written = file.write(bytes.data(), size);
  if (written != size) {
    const QString reason =
        written >= 0 && file.error() == QFileDevice::NoError
            ? QStringLiteral("only %1 of %2 bytes were written").arg(written).arg(size)
            : file.errorString();
    file.cancelWriting();
    return reason;
  }
  if (!file.commit()) return file.errorString();
  return std::nullopt;
}

}  // namespace calsheet
