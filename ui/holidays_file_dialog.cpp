#include "ui/holidays_file_dialog.h"

#include <QFileDialog>
#include <QStringList>

#include "ui/name_only_icon_provider.h"

namespace calsheet {

QString AskForHolidaysFile(QWidget& parent, HolidaysFileDialog purpose, const QString& folder) {
  const bool saving = purpose == HolidaysFileDialog::Save;
  // Outlives the dialog, which does not own it.
  NameOnlyIconProvider icons;
  QFileDialog dialog(
      &parent, saving ? QStringLiteral("Save Holidays") : QStringLiteral("Load Holidays"), folder);
  dialog.setObjectName(QStringLiteral("HolidaysFileDialog"));
  // Qt's own dialog, as a desktop's would not ask this provider, and one that tells files by
  // their names, so that no folder can hang it.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setIconProvider(&icons);
  dialog.setNameFilters(
      {QStringLiteral("Holidays files (*.txt)"), QStringLiteral("All files (*)")});
  if (saving) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectFile(QStringLiteral("holidays.txt"));
    // "myhol" is saved as myhol.txt, which the first filter of Ctrl+O shows.
    dialog.setDefaultSuffix(QStringLiteral("txt"));
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  }
  if (dialog.exec() != QDialog::Accepted) return {};
  const QStringList chosen = dialog.selectedFiles();
  return chosen.isEmpty() ? QString() : chosen.front();
}

}  // namespace calsheet
