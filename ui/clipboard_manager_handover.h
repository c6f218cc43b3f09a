#pragma once

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

struct xcb_connection_t;

namespace calsheet {

// Asks the X11 clipboard manager to save what the program has on the clipboard (a SAVE_TARGETS
// conversion of CLIPBOARD_MANAGER), while the event loop runs and so answers the manager's
// requests for the data. Qt asks only while its application object is destroyed, waits a fixed
// 5 s for the answer and reports nothing.
class ClipboardManagerHandover final : public QAbstractNativeEventFilter {
 public:
  // Called once: true when the manager saved the data, false when it refused or did not answer
  // within the patience given.
  using Done = std::function<void(bool saved)>;

  // Starts the hand-over; none when the display is no X11 display or no clipboard manager runs.
  static std::unique_ptr<ClipboardManagerHandover> Start(std::chrono::milliseconds patience,
                                                         Done done);
  ~ClipboardManagerHandover() override;
  ClipboardManagerHandover(const ClipboardManagerHandover&) = delete;
  ClipboardManagerHandover& operator=(const ClipboardManagerHandover&) = delete;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  ClipboardManagerHandover(xcb_connection_t* connection, std::uint32_t requestor,
                           std::uint32_t manager, Done done);
  void Finish(bool saved);

  xcb_connection_t* connection_;
  std::uint32_t requestor_;  // a window of our own for the manager's answer
  std::uint32_t manager_;    // the CLIPBOARD_MANAGER atom
  Done done_;
  QTimer patience_;
};

}  // namespace calsheet
