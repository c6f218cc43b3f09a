// Keeping List1's entries in holidays files: Ctrl+S, Ctrl+O and List1's context menu. The files
// are those that calsheet-render --holidays reads, read here by the same reader.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QMessageBox>
#include <algorithm>
#include <string>
#include <variant>

#include "calendar/holiday_list.h"
#include "calendar/holiday_text.h"
#include "calendar/holidays_file.h"
#include "ui/form1.h"
#include "ui/holidays_file_dialog.h"
#include "ui/holidays_findings_box.h"
#include "ui/sorted_list_box.h"
#include "ui/whole_file_write.h"

namespace calsheet {
namespace {

QString Q(const std::string& utf8) {
  return QString::fromStdString(utf8);
}

}  // namespace

void Form1::AddHolidaysFileActions() {
  holidaysFolder_ = QDir::currentPath();
  ChooseHolidaysFile = [this](HolidaysFileDialog purpose) {
    return AskForHolidaysFile(*this, purpose, holidaysFolder_);
  };

  SaveHolidaysAction = new QAction(QStringLiteral("Save Holidays..."), this);
  SaveHolidaysAction->setObjectName(QStringLiteral("SaveHolidaysAction"));
  SaveHolidaysAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  LoadHolidaysAction = new QAction(QStringLiteral("Load Holidays..."), this);
  LoadHolidaysAction->setObjectName(QStringLiteral("LoadHolidaysAction"));
  LoadHolidaysAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  for (QAction* action : {SaveHolidaysAction, LoadHolidaysAction}) {
    // Window-wide: no control of the window binds these keys itself.
    action->setShortcutContext(Qt::WindowShortcut);
    action->setShortcutVisibleInContextMenu(true);
    addAction(action);
    List1->addAction(action);
  }
  List1->setContextMenuPolicy(Qt::ActionsContextMenu);
  connect(SaveHolidaysAction, &QAction::triggered, this, &Form1::SaveHolidays);
  connect(LoadHolidaysAction, &QAction::triggered, this, &Form1::LoadHolidays);
}

void Form1::SaveHolidays() {
  const QString path = ChooseHolidaysFile(HolidaysFileDialog::Save);
  if (path.isEmpty()) return;
  const QString title = QStringLiteral("Save Holidays");
  const auto failed = [&](const QString& reason) {
    ShowProblem(title, QStringLiteral("The holidays were not saved to \"%1\": %2.")
                           .arg(QDir::toNativeSeparators(path), reason));
  };

  const auto text = HolidaysFileText(List1->Entries());
  if (const auto* problem = std::get_if<HolidaysProblem>(&text)) {
    failed(Q(problem->message));
    return;
  }
  if (const auto reason = WriteWholeFile(path, std::get<std::string>(text))) {
    failed(*reason);
    return;
  }
  // Only a folder saved into: the next dialog must not open where it could not write, which may
  // be a folder such as /proc.
  holidaysFolder_ = QFileInfo(path).absolutePath();
}

void Form1::LoadHolidays() {
  const QString path = ChooseHolidaysFile(HolidaysFileDialog::Load);
  if (path.isEmpty()) return;
  holidaysFolder_ = QFileInfo(path).absolutePath();
  LoadHolidaysFile(path);
}

bool Form1::LoadHolidaysFile(const QString& path) {
  const QString title = QStringLiteral("Load Holidays");
  auto read = ReadHolidaysFile(QFile::encodeName(path).toStdString(), national_);
  if (const auto* problem = std::get_if<HolidaysProblem>(&read)) {
    QString text = QStringLiteral("The holidays were not loaded: %1.").arg(Q(problem->message));
    if (!problem->findings.empty()) {
      text += QStringLiteral("\n\n") +
              FindingsList(QFileInfo(path).fileName(), problem->encoding, problem->findings);
    }
    ShowProblem(title, text);
    return false;
  }
  const HolidaysFile& file = std::get<HolidaysFile>(read);
  if (!TakeDespiteFindings(this, path, file, QStringLiteral("&Load anyway"))) {
    return false;
  }
  TakeHolidays(file.entries);
  return true;
}

void Form1::TakeHolidays(std::span<const HolidayEntry> entries) {
  std::vector<HolidayEntry> kept;
  kept.reserve(entries.size());
  std::copy_if(entries.begin(), entries.end(), std::back_inserter(kept),
               [](const HolidayEntry& entry) { return !IsBlankLine(entry); });
  // In the list's own order first, so that each entry goes in at the end.
  std::stable_sort(kept.begin(), kept.end(),
                   [](const HolidayEntry& a, const HolidayEntry& b) { return OrdinalLess(a, b); });
  List1->Clear();
  for (const HolidayEntry& entry : kept) List1->Add(entry);
}

void Form1::ShowProblem(const QString& title, const QString& text) {
  QMessageBox::warning(this, title, text);
}

}  // namespace calsheet
