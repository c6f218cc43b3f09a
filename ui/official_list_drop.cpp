// A dropped copy of the government's published list of national holidays, offered for use from
// now on in place of the law's own days for the years it lists.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <vector>

#include "calendar/settings_text.h"
#include "calendar/national_table.h"
#include "calendar/official_list.h"
#include "ui/form1.h"
#include "ui/holidays_findings_box.h"

namespace calsheet {
namespace {

const QString Title = QStringLiteral("National Holidays");

// The lines left out, as a holidays file's findings are listed.
QString LeftOut(const QString& path, const std::vector<law::OfficialListFinding>& findings) {
  std::vector<HolidayFinding> listed;
  for (const law::OfficialListFinding& finding : findings) {
    // Filled in place: GCC 12 -O3 takes a braced temporary's empty reason for uninitialised.
    HolidayFinding& item = listed.emplace_back();
    item.line = finding.line;
    item.message = finding.message;
  }
  return FindingsList(QFileInfo(path).fileName(), HolidaysEncoding::Utf8, listed);
}

}  // namespace

bool Form1::OfferOfficialList(const QString& path) {
  auto read = law::ReadOfficialListFile(QFile::encodeName(path).toStdString());
  if (const auto* problem = std::get_if<law::OfficialListProblem>(&read)) {
    QString text =
        QStringLiteral("The list was not used: %1.").arg(QString::fromStdString(problem->message));
    if (!problem->findings.empty())
      text += QStringLiteral("\n\n") + LeftOut(path, problem->findings);
    ShowProblem(Title, text);
    return false;
  }
  const law::OfficialListRead& list = std::get<law::OfficialListRead>(read);
  QMessageBox box(QMessageBox::Question, Title,
                  QStringLiteral("Use this list of national holidays (%1) from now on?")
                      .arg(QString::fromStdU16String(list.list->YearsText())),
                  QMessageBox::Yes | QMessageBox::No, this);
  if (!list.findings.empty()) {
    box.setInformativeText(QStringLiteral("These lines are left out:\n") +
                           LeftOut(path, list.findings));
  }
  box.setDefaultButton(QMessageBox::Yes);
  if (box.exec() != QMessageBox::Yes) return false;
  // As the context menu switches, so an edited holiday list is asked about.
  if (national_ != NationalTable::Law) ChangeNational(NationalTable::Law);
  officialList_ = list.list;
  // Read again with the list at the next drawing.
  holidaysRead_ = false;
  Remember(
      {{"national", std::string(SettingText(NationalTable::Law))},
       {"official-list", QFile::encodeName(QFileInfo(path).absoluteFilePath()).toStdString()}});
  return true;
}

}  // namespace calsheet
