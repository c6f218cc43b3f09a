#pragma once

#include <QString>

#include "ui/form1.h"

class QWidget;

namespace calsheet {

// Asks in a file dialog where to save the holidays (suggesting holidays.txt) or which file to
// load, starting in `folder`; empty when the user cancels.
QString AskForHolidaysFile(QWidget& parent, HolidaysFileDialog purpose, const QString& folder);

}  // namespace calsheet
