#include "ui/normal_window_state.h"

#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>

namespace calsheet {
namespace {

constexpr Qt::WindowStates Refused = Qt::WindowMaximized | Qt::WindowFullScreen;

class NormalStateGuard final : public QObject {
 public:
  explicit NormalStateGuard(QWidget& window) : QObject(&window), window_(window) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::WindowStateChange &&
        (window_.windowState() & Refused)) {
      // Queued: the platform window is still applying the state it reports.
      QMetaObject::invokeMethod(
          this, [this] { window_.setWindowState(window_.windowState() & ~Refused); },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  QWidget& window_;
};

}  // namespace

void KeepNormalWindowState(QWidget& window) {
  window.installEventFilter(new NormalStateGuard(window));
}

}  // namespace calsheet
