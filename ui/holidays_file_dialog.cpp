#include "ui/holidays_file_dialog.h"

#include <QFileDialog>
#include <QStringList>

namespace calsheet {

QString AskForHolidaysFile(QWidget& parent, HolidaysFileDialog purpose, const QString& folder) {
  const bool saving = purpose == HolidaysFileDialog::Save;
  QFileDialog dialog(
      &parent, saving ? QStringLiteral("Save Holidays") : QStringLiteral("Load Holidays"), folder);
  dialog.setObjectName(QStringLiteral("HolidaysFileDialog"));
  dialog.setNameFilters(
      {QStringLiteral("Holidays files (*.txt)"), QStringLiteral("All files (*)")});
  if (saving) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectFile(QStringLiteral("holidays.txt"));
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  }
  if (dialog.exec() != QDialog::Accepted) return {};
  const QStringList chosen = dialog.selectedFiles();
  return chosen.isEmpty() ? QString() : chosen.front();
}

}  // namespace calsheet
