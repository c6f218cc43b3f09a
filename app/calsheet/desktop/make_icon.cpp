// Writes the program's icon in one size, the same drawing that the window shows as its own.
//
// Usage: calsheet-make-icon SIZE OUTPUT.png

#include <QImage>
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "app/options/exit_status.h"
#include "image/sheet_icon.h"

int main(int argc, char* argv[]) {
  namespace options = calsheet::options;
  const int size = argc == 3 ? std::atoi(argv[1]) : 0;
  if (size < 1) {
    std::fprintf(stderr, "usage: %s SIZE OUTPUT.png (SIZE at least 1)\n", argv[0]);
    return options::ExitBadInput;
  }
  if (!calsheet::SheetIcon(size).save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
    return options::ExitFailure;
  }
  return options::ExitSuccess;
}
