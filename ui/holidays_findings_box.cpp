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

QString FindingsList(const QString& fileName, std::span<const HolidayFinding> findings) {
  QStringList lines;
  const std::size_t listed = std::min(findings.size(), ListedFindings);
  for (std::size_t i = 0; i < listed; ++i) {
    lines.append(QStringLiteral("%1:%2: %3")
                     .arg(fileName)
                     .arg(findings[i].line)
                     .arg(QString::fromStdString(findings[i].message)));
  }
  if (findings.size() > listed) lines.append(QStringLiteral("and %1 more").arg(findings.size() - listed));
  return lines.join(u'\n');
}

bool TakeDespiteFindings(QWidget* parent, const QString& path,
                         std::span<const HolidayFinding> findings, const QString& take) {
  if (findings.empty()) return true;
  const QString name = QFileInfo(path).fileName();
  // A title of its own, apart from the file dialog's that opened it.
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Holidays File Findings"),
                  QStringLiteral("Some lines of \"%1\" are not written as holidays are.")
                      .arg(QDir::toNativeSeparators(path)),
                  QMessageBox::NoButton, parent);
  box.setInformativeText(FindingsList(name, findings));
  QPushButton* yes = box.addButton(take, QMessageBox::AcceptRole);
  QPushButton* cancel = box.addButton(QMessageBox::Cancel);
  box.setDefaultButton(cancel);
  box.setEscapeButton(cancel);
  box.exec();
  return box.clickedButton() == yes;
}

bool OpenDespiteFindings(const std::string& path, std::span<const HolidayFinding> findings) {
  return TakeDespiteFindings(nullptr, QFile::decodeName(QByteArray::fromStdString(path)), findings,
                             QStringLiteral("&Open anyway"));
}

}  // namespace calsheet
