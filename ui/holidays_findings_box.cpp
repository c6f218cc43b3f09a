#include "ui/holidays_findings_box.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <algorithm>

namespace calsheet {
namespace {

// Enough to see what kind of file it is without a box taller than the screen.
constexpr std::size_t ListedFindings = 10;

}  // namespace

QString FindingsList(const QString& fileName, HolidaysEncoding encoding,
                     std::span<const HolidayFinding> findings) {
  QStringList lines;
  if (const auto notice = EncodingNotice(encoding)) {
    lines.append(QStringLiteral("%1: %2").arg(fileName, QString::fromStdString(*notice)));
  }
  const std::size_t listed = std::min(findings.size(), ListedFindings);
  for (std::size_t i = 0; i < listed; ++i) {
    lines.append(QStringLiteral("%1:%2: %3")
                     .arg(fileName)
                     .arg(findings[i].line)
                     .arg(QString::fromStdString(findings[i].message)));
  }
  if (findings.size() > listed)
    lines.append(QStringLiteral("and %1 more").arg(findings.size() - listed));
  return lines.join(u'\n');
}

bool TakeDespiteFindings(QWidget* parent, const QString& path, const HolidaysFile& file,
                         const QString& take) {
  const QString shownPath = QDir::toNativeSeparators(path);
  if (file.findings.empty()) {
    if (const auto notice = EncodingNotice(file.encoding)) {
      QMessageBox box(QMessageBox::Information, QStringLiteral("Holidays File"),
                      QStringLiteral("\"%1\" is not UTF-8 text: it was %2.")
                          .arg(shownPath, QString::fromStdString(*notice)),
                      QMessageBox::Ok, parent);
      box.setInformativeText(QStringLiteral(
          "If its entries look wrong, the file is in some other encoding. Saving writes UTF-8."));
      box.exec();
    }
    return true;
  }
  const QString name = QFileInfo(path).fileName();
  // A title of its own, apart from the file dialog's that opened it.
  QMessageBox box(
      QMessageBox::Warning, QStringLiteral("Holidays File Findings"),
      QStringLiteral("Some lines of \"%1\" are not written as holidays are.").arg(shownPath),
      QMessageBox::NoButton, parent);
  box.setInformativeText(FindingsList(name, file.encoding, file.findings));
  QPushButton* yes = box.addButton(take, QMessageBox::AcceptRole);
  QPushButton* cancel = box.addButton(QMessageBox::Cancel);
  box.setDefaultButton(cancel);
  box.setEscapeButton(cancel);
  box.exec();
  return box.clickedButton() == yes;
}

bool OpenDespiteFindings(const std::string& path, const HolidaysFile& file) {
  return TakeDespiteFindings(nullptr, QFile::decodeName(QByteArray::fromStdString(path)), file,
                             QStringLiteral("&Open anyway"));
}

}  // namespace calsheet
