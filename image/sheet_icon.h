#pragma once

#include <QIcon>
#include <QImage>

namespace calsheet {

// The program's icon, drawn by its own renderer: the sheet of March 2001 with the national
// holidays, centred on a transparent square of `size` pixels, since icon themes want square
// icons. From 101 pixels up the sheet is shown pixel for pixel; smaller squares get it scaled
// down smoothly. Null for a size below 1.
QImage SheetIcon(int size);

// The window's icon in the sizes that title bars, task bars and window switchers ask for.
QIcon WindowIcon();

}  // namespace calsheet
