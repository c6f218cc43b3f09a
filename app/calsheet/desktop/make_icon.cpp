// Writes the program's icon at one size, for installing.
//
// Usage: calsheet-make-icon SIZE OUTPUT.png

#include <QImage>
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "image/sheet_icon.h"

int main(int argc, char* argv[]) {
  const QImage icon = calsheet::SheetIcon(argc == 3 ? std::atoi(argv[1]) : 0);
  if (icon.isNull()) {
    std::fprintf(stderr, "usage: %s SIZE OUTPUT.png (SIZE at least 101)\n", argv[0]);
    return 2;
  }
  if (!icon.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
    return 1;
  }
  return 0;
}
