// Switching the national table from List2's context menu, and keeping the choice in the settings
// file that both programs read at start.

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <string>
#include <vector>

#include "calendar/settings_text.h"
#include "calendar/holiday_entry.h"
#include "ui/form1.h"
#include "ui/sorted_list_box.h"
#include "ui/whole_file_write.h"

namespace calsheet {
namespace {

void Fill(SortedListBox& list, const std::vector<HolidayEntry>& entries) {
  list.Clear();
  for (const HolidayEntry& entry : entries) list.Add(entry);
}

QString NationalWords(NationalTable table) {
  return table == NationalTable::Law ? QStringLiteral("the law in force")
                                     : QStringLiteral("the built-in table");
}

// Replace or Keep, Keep the default: an edited list is not lost by a slip of the Enter key.
bool AskReplace(QWidget& parent, NationalTable table) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("National Holidays"),
                  QStringLiteral("Replace the holiday list with the national holidays of %1?")
                      .arg(NationalWords(table)),
                  QMessageBox::NoButton, &parent);
  QPushButton* replace = box.addButton(QStringLiteral("Replace"), QMessageBox::AcceptRole);
  QPushButton* keep = box.addButton(QStringLiteral("Keep"), QMessageBox::RejectRole);
  box.setDefaultButton(keep);
  box.setEscapeButton(keep);
  box.exec();
  return box.clickedButton() == replace;
}

}  // namespace

void Form1::AddNationalChoice() {
  auto* group = new QActionGroup(this);
  LawTableAction = new QAction(QStringLiteral("Holidays of the law in force"), group);
  LawTableAction->setObjectName(QStringLiteral("LawTableAction"));
  BuiltInTableAction = new QAction(QStringLiteral("The built-in table (2001)"), group);
  BuiltInTableAction->setObjectName(QStringLiteral("BuiltInTableAction"));
  for (QAction* action : {LawTableAction, BuiltInTableAction}) {
    action->setCheckable(true);
    List2->addAction(action);
  }
  (national_ == NationalTable::Law ? LawTableAction : BuiltInTableAction)->setChecked(true);
  List2->setContextMenuPolicy(Qt::ActionsContextMenu);
  connect(LawTableAction, &QAction::triggered, this,
          [this] { SwitchNational(NationalTable::Law); });
  connect(BuiltInTableAction, &QAction::triggered, this,
          [this] { SwitchNational(NationalTable::Table); });
}

void Form1::SwitchNational(NationalTable table) {
  (table == NationalTable::Law ? LawTableAction : BuiltInTableAction)->setChecked(true);
  if (table == national_) return;
  ChangeNational(table);
  Remember({{"national", std::string(SettingText(national_))}});
}

void Form1::ChangeNational(NationalTable table) {
  (table == NationalTable::Law ? LawTableAction : BuiltInTableAction)->setChecked(true);
  const std::vector<HolidayEntry> national = SortedNationalEntries(table);
  const bool unedited = List1->Entries() == List2->Entries();
  Fill(*List2, national);
  national_ = table;
  if (unedited || AskReplace(*this, table)) Fill(*List1, national);
  // Kept entries are read again under the new table at the next drawing.
  holidaysRead_ = false;
}

void Form1::Remember(std::initializer_list<std::pair<std::string_view, std::string>> settings) {
  if (!SettingsFile) return;
  const QString path = QFile::decodeName(QByteArray::fromStdString(*SettingsFile));
  const auto failed = [&](const QString& reason) {
    ShowProblem(QStringLiteral("National Holidays"),
                QStringLiteral("The choice of national holidays was not kept in \"%1\": %2.")
                    .arg(QDir::toNativeSeparators(path), reason));
  };
  // The file's other lines stay as they stand, so it is read first; one that is there but
  // cannot be read is left alone rather than written over.
  std::string text;
  QFile old(path);
  if (old.exists()) {
    if (!old.open(QIODevice::ReadOnly)) {
      failed(old.errorString());
      return;
    }
    text = old.readAll().toStdString();
  }
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
    failed(QStringLiteral("its folder cannot be made"));
    return;
  }
  for (const auto& [key, value] : settings) text = WithSetting(text, key, value);
  if (const auto reason = WriteWholeFile(path, text)) failed(*reason);
}

}  // namespace calsheet
