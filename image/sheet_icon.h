#pragma once

#include <QIcon>
#include <QImage>
#include <span>

namespace calsheet {

// The sizes of the program's icon that the build installs and the window carries.
inline constexpr int IconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The program's icon on a transparent square of `size` pixels, drawn without smoothing: every
// pixel fully opaque or fully transparent, in the sheet's own colours. Squares that hold the
// sheet show March 2001 with the national holidays, drawn by the program's own renderer, at the
// largest whole scale that fits (1 in 128, 2 in 256); smaller ones a month glyph: a page with a
// red head and rows of days, Sundays red and Saturdays blue. Null for a size below 1.
QImage SheetIcon(int size);

// The window's icon, the same drawings in every size of IconSizes.
QIcon WindowIcon();

}  // namespace calsheet
