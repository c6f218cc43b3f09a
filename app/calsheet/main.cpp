#include <QApplication>
#include <QString>

#include "ui/form1.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("calsheet"));
  QApplication::setApplicationName(QStringLiteral("calsheet"));
  // Lets the desktop match the window to its launcher and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.calsheet.Calsheet"));

  calsheet::Form1 form;
  form.show();
  // The loop ends once a copied sheet is no longer needed (ui/clipboard_keeper.h); the clipboard
  // is given up by then, so that destroying the application object does not wait for a manager.
  return QApplication::exec();
}
