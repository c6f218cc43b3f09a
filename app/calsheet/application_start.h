#pragma once

#include <QApplication>
#include <memory>

namespace calsheet {

// Creates the application object. When the window system cannot be reached (no display, a
// display that does not exist), Qt would abort the process after several lines of advice; this
// prints one line with Qt's reason instead and exits with status 1. Qt's messages of a start that
// succeeds are passed on unchanged.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv);

}  // namespace calsheet
