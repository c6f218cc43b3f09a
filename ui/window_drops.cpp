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
QStringList LocalFiles(const QList<QUrl>& urls) {
  QStringList files;
  for (const QUrl& url : urls) {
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
bool MayCarryPicture(const QStringList& files, const QMimeData& data) {
  for (const QString& file : files) {
    QImageReader reader(file);
    reader.setDecideFormatFromContent(true);
    if (reader.canRead()) return true;
  }
  return HasImageData(data);
}

std::optional<QImage> DroppedPicture(const QStringList& files, const QMimeData& data) {
  for (const QString& path : files) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) continue;
    if (auto picture = ReadPicture(file, Wanted)) return picture;
  }
  return ReadOfferedPicture(data, Wanted);
}

std::optional<QString> DroppedFile(const QStringList& files, bool (*is)(const QString&)) {
  for (const QString& path : files) {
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
    if (type == QEvent::DragLeave) {
      Leaving();
      return false;
    }
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) {
      return false;
    }
    auto* drop = static_cast<QDropEvent*>(event);
    const QMimeData* data = drop->mimeData();
    const Dropped kind = data == nullptr ? Dropped::Nothing : Decided(type, *data);
    const QStringList files = files_;
    if (type == QEvent::Drop) Forget();
    // Over a text box anything the window does not take is the text box's business.
    if (kind == Dropped::Nothing && watched != &window_) return false;
    if (type == QEvent::Drop && !Take(kind, files, *data)) {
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
  // Passing from a text box to the window (or back) leaves one and enters the other at once;
  // only a leave that no enter follows ends the drag.
  void Leaving() {
    leaving_ = true;
    QTimer::singleShot(0, this, [this] {
      if (leaving_) Forget();
    });
  }

  void Forget() {
    decidedFor_ = nullptr;
    files_.clear();
    leaving_ = false;
  }

  // Decided once a drag: a holidays file is read whole to decide, and each look at what another
  // program drags is a round trip to it, which now and then comes back empty. The toolkit hands
  // every drag from outside in the same object, so an enter that no leave just went before starts
  // a new answer.
  Dropped Decided(QEvent::Type type, const QMimeData& data) {
    const bool sameDrag = decidedFor_ == &data && (type != QEvent::DragEnter || leaving_);
    leaving_ = false;
    if (sameDrag) return decided_;
    const QList<QUrl> urls = data.urls();
    files_ = LocalFiles(urls);
    decided_ = MayCarryPicture(files_, data)                     ? Dropped::Picture
               : DroppedFile(files_, IsOfficialList).has_value() ? Dropped::OfficialList
               : DroppedFile(files_, IsHolidaysText).has_value() ? Dropped::Holidays
                                                                 : Dropped::Nothing;
    // A list offered that did not come is asked for again as the drag moves on.
    decidedFor_ = urls.isEmpty() && data.hasUrls() ? nullptr : &data;
    return decided_;
  }

  // A picture first, by its content, then a published list of national holidays, then a text
  // file, which the window loads as Ctrl+O does. The files themselves are read again at the drop,
  // as what the window takes.
  bool Take(Dropped kind, const QStringList& files, const QMimeData& data) {
    if (kind == Dropped::Nothing) return false;
    if (kind == Dropped::Picture) {
      if (auto taken = DroppedPicture(files, data)) {
        window_.TakeBackground(*taken);
        return true;
      }
    }
    // After the drop is answered: the drag's source waits for that answer, and the load may ask
    // the user or name a problem in a box.
    if (const auto list = DroppedFile(files, IsOfficialList)) {
      QTimer::singleShot(0, &window_,
                         [window = &window_, file = *list] { window->OfferOfficialList(file); });
      return true;
    }
    const std::optional<QString> path = DroppedFile(files, IsHolidaysText);
    if (!path) return false;
    QTimer::singleShot(0, &window_,
                       [window = &window_, file = *path] { window->LoadHolidaysFile(file); });
    return true;
  }

  Form1& window_;
  const QMimeData* decidedFor_ = nullptr;
  Dropped decided_ = Dropped::Nothing;
  QStringList files_;  // the drag's local files, as read once
  bool leaving_ = false;
};

}  // namespace

void AcceptWindowDrops(Form1& window) {
  auto* drop = new WindowDrops(window);
  window.setAcceptDrops(true);
  window.installEventFilter(drop);
  for (QLineEdit* box : window.findChildren<QLineEdit*>()) box->installEventFilter(drop);
}

}  // namespace calsheet
