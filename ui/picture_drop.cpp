#include "ui/picture_drop.h"

#include <QDropEvent>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QList>
#include <QMimeData>
#include <QObject>
#include <QSize>
#include <QString>
#include <QUrl>
#include <algorithm>
#include <optional>

#include "image/picture_reader.h"
#include "render/sheet_canvas.h"
#include "ui/form1.h"

namespace calsheet {
namespace {

constexpr QSize Wanted(SheetCanvas::Width, SheetCanvas::Height);

QStringList LocalFiles(const QMimeData& data) {
  QStringList files;
  if (!data.hasUrls()) return files;
  for (const QUrl& url : data.urls()) {
    if (url.isLocalFile()) files.append(url.toLocalFile());
  }
  return files;
}

bool HasImageData(const QMimeData& data) {
  if (data.hasImage()) return true;
  const QStringList formats = data.formats();
  return std::any_of(formats.begin(), formats.end(), [](const QString& format) {
    return format.startsWith(QLatin1String("image/"));
  });
}

// Decided while the drag passes over the window, so only what costs little: a file's header,
// and the names of the formats offered. The drop itself may still find nothing that decodes.
bool MayCarryPicture(const QMimeData& data) {
  for (const QString& file : LocalFiles(data)) {
    QImageReader reader(file);
    reader.setDecideFormatFromContent(true);
    if (reader.canRead()) return true;
  }
  return HasImageData(data);
}

std::optional<QImage> DroppedPicture(const QMimeData& data) {
  for (const QString& path : LocalFiles(data)) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) continue;
    if (auto picture = ReadPicture(file, Wanted)) return picture;
  }
  return ReadOfferedPicture(data, Wanted);
}

class PictureDrop final : public QObject {
 public:
  explicit PictureDrop(Form1& window) : QObject(&window), window_(window) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) {
      return false;
    }
    auto* drop = static_cast<QDropEvent*>(event);
    const QMimeData* data = drop->mimeData();
    const bool picture = data != nullptr && MayCarryPicture(*data);
    // Over a text box anything but a picture is the text box's business.
    if (!picture && watched != &window_) return false;
    if (picture && type == QEvent::Drop) {
      if (auto taken = DroppedPicture(*data)) {
        window_.TakeBackground(*taken);
      } else {
        drop->ignore();
        return true;
      }
    }
    if (picture) {
      // A copy: the program keeps nothing of the source, which must not delete a moved file.
      drop->setDropAction(Qt::CopyAction);
      drop->accept();
    } else {
      drop->ignore();
    }
    return true;
  }

 private:
  Form1& window_;
};

}  // namespace

void AcceptPictureDrops(Form1& window) {
  auto* drop = new PictureDrop(window);
  window.setAcceptDrops(true);
  window.installEventFilter(drop);
  for (QLineEdit* box : window.findChildren<QLineEdit*>()) box->installEventFilter(drop);
}

}  // namespace calsheet
