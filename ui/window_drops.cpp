#include "ui/window_drops.h"

#include <QDropEvent>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QList>
#include <QMimeData>
#include <QObject>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <optional>
#include <vector>

#include "image/picture_reader.h"
#include "render/sheet_canvas.h"
#include "ui/dropped_holidays.h"
#include "ui/form1.h"

namespace calsheet {
namespace {

constexpr QSize Wanted(SheetCanvas::Width, SheetCanvas::Height);

// Regular files only: a FIFO or a device may never open (the drag would hang the window) or
// never end.
QStringList LocalFiles(const QMimeData& data) {
  QStringList files;
  if (!data.hasUrls()) return files;
  for (const QUrl& url : data.urls()) {
    if (url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile()) files.append(url.toLocalFile());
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

std::optional<QString> DroppedFile(const QMimeData& data, bool (*is)(const QString&)) {
  for (const QString& path : LocalFiles(data)) {
    if (is(path)) return path;
  }
  return std::nullopt;
}

enum class Dropped { Nothing, Picture, OfficialList, Holidays };

class WindowDrops final : public QObject {
 public:
  explicit WindowDrops(Form1& window) : QObject(&window), window_(window) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) {
      return false;
    }
    auto* drop = static_cast<QDropEvent*>(event);
    const QMimeData* data = drop->mimeData();
    const Dropped kind = data == nullptr ? Dropped::Nothing : Decided(type, *data);
    // Over a text box anything the window does not take is the text box's business.
    if (kind == Dropped::Nothing && watched != &window_) return false;
    if (type == QEvent::Drop && !Take(kind, *data)) {
      drop->ignore();
      return true;
    }
    if (kind != Dropped::Nothing) {
      // A copy: the program keeps nothing of the source, which must not delete a moved file.
      drop->setDropAction(Qt::CopyAction);
      drop->accept();
    } else {
      drop->ignore();
    }
    return true;
  }

 private:
  // Once the drag has entered, its answer stands until it leaves or drops: a holidays file is
  // read whole to decide.
  Dropped Decided(QEvent::Type type, const QMimeData& data) {
    if (type != QEvent::DragEnter && decidedFor_ == &data) return decided_;
    decided_ = MayCarryPicture(data)                           ? Dropped::Picture
               : DroppedFile(data, IsOfficialList).has_value() ? Dropped::OfficialList
               : DroppedFile(data, IsHolidaysText).has_value() ? Dropped::Holidays
                                                               : Dropped::Nothing;
    decidedFor_ = &data;
    return decided_;
  }

  // A picture first, by its content, then a published list of national holidays, then a text
  // file, which the window loads as Ctrl+O does. Read again at the drop, which is what the window
  // takes.
  bool Take(Dropped kind, const QMimeData& data) {
    decidedFor_ = nullptr;
    if (kind == Dropped::Nothing) return false;
    if (kind == Dropped::Picture) {
      if (auto taken = DroppedPicture(data)) {
        window_.TakeBackground(*taken);
        return true;
      }
    }
    // After the drop is answered: the drag's source waits for that answer, and the load may ask
    // the user or name a problem in a box.
    if (const auto list = DroppedFile(data, IsOfficialList)) {
      QTimer::singleShot(0, &window_,
                         [window = &window_, file = *list] { window->OfferOfficialList(file); });
      return true;
    }
    const std::optional<QString> path = DroppedFile(data, IsHolidaysText);
    if (!path) return false;
    QTimer::singleShot(0, &window_,
                       [window = &window_, file = *path] { window->LoadHolidaysFile(file); });
    return true;
  }

  Form1& window_;
  const QMimeData* decidedFor_ = nullptr;
  Dropped decided_ = Dropped::Nothing;
};

}  // namespace

void AcceptWindowDrops(Form1& window) {
  auto* drop = new WindowDrops(window);
  window.setAcceptDrops(true);
  window.installEventFilter(drop);
  for (QLineEdit* box : window.findChildren<QLineEdit*>()) box->installEventFilter(drop);
}

}  // namespace calsheet
