// The program's ending with a copy on the clipboard, with a lifetime short enough for a test.
//
// Usage: e2e_keeper_probe MILLISECONDS
// Shows a window titled "keeper probe"; a key pressed in it copies a picture, closes the window
// and ends the program as calsheet does, keeping the copy for at most MILLISECONDS.

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QWidget>
#include <chrono>
#include <cstdio>

#include "render/sheet_canvas.h"
#include "ui/clipboard_exchange.h"
#include "ui/clipboard_keeper.h"

namespace {

class Probe final : public QWidget {
 public:
  explicit Probe(std::chrono::milliseconds lifetime) : lifetime_(lifetime) {
    setWindowTitle(QStringLiteral("keeper probe"));
    setFixedSize(100, 100);
  }

 protected:
  // A key, as the copy key in the program: X11 owners need the time of a user's event.
  void keyPressEvent(QKeyEvent*) override {
    const calsheet::SheetCanvas picture(calsheet::Rgb{10, 200, 30});
    calsheet::PutSheet(*QGuiApplication::clipboard(), picture);
    // In this order, as the program's window does it while it closes.
    calsheet::EndProgramKeepingCopy(lifetime_);
    close();
  }

 private:
  std::chrono::milliseconds lifetime_;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const long milliseconds = argc == 2 ? std::atol(argv[1]) : 0;
  if (milliseconds <= 0) {
    std::fprintf(stderr, "usage: e2e_keeper_probe MILLISECONDS\n");
    return 2;
  }
  Probe probe{std::chrono::milliseconds(milliseconds)};
  probe.show();
  return QApplication::exec();
}
