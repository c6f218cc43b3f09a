#include "ui/clipboard_keeper.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>
#include <utility>

#include "ui/clipboard_manager_handover.h"

namespace calsheet {
namespace {

const QString KeeperName = QStringLiteral("calsheet-clipboard-keeper");

std::function<void()>& ServingHook() {
  static std::function<void()> hook;
  return hook;
}

class ClipboardKeeper final : public QObject {
 public:
  explicit ClipboardKeeper(std::chrono::milliseconds lifetime)
      : QObject(QCoreApplication::instance()) {
    setObjectName(KeeperName);
    // The window is gone; the program ends when the copy no longer needs it.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Also emitted for our own changes, so ownership decides.
    connect(clipboard, &QClipboard::changed, this, [this](QClipboard::Mode mode) {
      if (mode == QClipboard::Clipboard && !QGuiApplication::clipboard()->ownsClipboard()) End();
    });
    lifetime_.setSingleShot(true);
    connect(&lifetime_, &QTimer::timeout, this, &ClipboardKeeper::End);
    lifetime_.start(lifetime);
    handover_ = ClipboardManagerHandover::Start(ClipboardManagerPatience, [this](bool saved) {
      // Queued: the hand-over is still delivering its answer.
      QMetaObject::invokeMethod(
          this,
          [this, saved] {
            if (saved) {
              End();
            } else {
              handover_.reset();
              Serve();
            }
          },
          Qt::QueuedConnection);
    });
    if (handover_ == nullptr) Serve();
  }

 private:
  void Serve() {
    if (!ended_ && ServingHook()) ServingHook()();
  }

  void End() {
    if (ended_) return;
    ended_ = true;
    lifetime_.stop();
    handover_.reset();
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard->ownsClipboard()) clipboard->clear();
    QCoreApplication::quit();
  }

  QTimer lifetime_;
  std::unique_ptr<ClipboardManagerHandover> handover_;
  bool ended_ = false;
};

}  // namespace

void WhenServingWithoutWindow(std::function<void()> serving) {
  ServingHook() = std::move(serving);
}

void EndProgramKeepingCopy(std::chrono::milliseconds lifetime) {
  QCoreApplication* application = QCoreApplication::instance();
  if (application->findChild<QObject*>(KeeperName, Qt::FindDirectChildrenOnly) != nullptr) return;
  QClipboard* clipboard = QGuiApplication::clipboard();
  // Text selected in a text box goes with the window; kept, Qt would wait for a clipboard
  // manager to save it as it is torn down.
  if (clipboard->ownsSelection()) clipboard->clear(QClipboard::Selection);
  if (!clipboard->ownsClipboard()) {
    QCoreApplication::quit();
    return;
  }
  new ClipboardKeeper(lifetime);
}

}  // namespace calsheet
