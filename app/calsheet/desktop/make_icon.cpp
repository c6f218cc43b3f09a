// Writes the program's icon, the same drawing that the window shows as its own.
//
// Usage: calsheet-make-icon SIZE OUTPUT.png

#include <QImage>
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "app/options/exit_status.h"
#include "image/sheet_icon.h"
#include "render/sheet_canvas.h"

int main(int argc, char* argv[]) {
  using calsheet::SheetCanvas;
  namespace options = calsheet::options;
  const int size = argc == 3 ? std::atoi(argv[1]) : 0;
  if (size < SheetCanvas::Width || size < SheetCanvas::Height) {
    std::fprintf(stderr, "usage: %s SIZE OUTPUT.png (SIZE at least %d)\n", argv[0],
                 SheetCanvas::Width);
    return options::ExitBadInput;
  }
  if (!calsheet::SheetIcon(size).save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
    return options::ExitFailure;
  }
  return options::ExitSuccess;
}
