#pragma once

#include <QImage>

namespace calsheet {

// The program's icon drawn by its own renderer: the sheet of March 2001 with the national
// holidays, centred on a transparent square of `size` pixels (at least 101), since icon themes
// want square icons. Null for a smaller size.
QImage SheetIcon(int size);

}  // namespace calsheet
