#pragma once

#include <QString>

#include "ui/form1.h"

class QWidget;

namespace calsheet {

// Asks in a file dialog where to save the holidays (suggesting holidays.txt, and adding .txt to a
// name without a ".") or which file to load, starting in `folder`; empty when the user cancels.
// Files are told by their names only, so that no folder hangs the dialog.
QString AskForHolidaysFile(QWidget& parent, HolidaysFileDialog purpose, const QString& folder);

}  // namespace calsheet
