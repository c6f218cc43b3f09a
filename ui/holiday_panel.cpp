// The holiday setting panel: edits the holidays in effect (List1). Nothing here redraws; an
// edit shows at the next drawing.

#include <QAction>
#include <QKeySequence>
#include <QMessageBox>
#include <algorithm>

#include "calendar/holiday_line_check.h"
#include "calendar/holiday_list.h"
#include "ui/form1.h"
#include "ui/sorted_list_box.h"
#include "ui/text_box.h"

namespace calsheet {

// An entry of List1 that marks no day, as the national table in effect reads it, is greyed and
// says why, whichever way it came into the list.
void Form1::GreyEntriesThatMarkNoDay() {
  List1->RemarkEntries([table = national_](std::u16string_view text) -> std::optional<QString> {
    const HolidayEntry entry(text);
    if (MarksSomeDay(entry, table)) return std::nullopt;
    const std::optional<LineFinding> finding = FindingOfLine(entry, table);
    return finding ? QString::fromStdString(finding->reason) : QString();
  });
}

// "&Delete": every selected entry goes; the others keep their order and selection.
void Form1::Command5_Click() {
  while (List1->SelectedCount() > 0) {
    for (std::size_t index = 0; index < List1->Count(); ++index) {
      if (List1->SelectedAt(index)) {
        List1->RemoveAt(index);
        break;
      }
    }
  }
}

void Form1::AddHolidayListActions() {
  DeleteHolidaysAction = new QAction(QStringLiteral("Delete"), List1);
  DeleteHolidaysAction->setObjectName(QStringLiteral("DeleteHolidaysAction"));
  DeleteHolidaysAction->setShortcut(QKeySequence(Qt::Key_Delete));
  // Only while the list has the focus, so that the text boxes keep their own Delete.
  DeleteHolidaysAction->setShortcutContext(Qt::WidgetShortcut);
  DeleteHolidaysAction->setShortcutVisibleInContextMenu(true);
  NationalHolidaysAction = new QAction(QStringLiteral("Back to the national holidays"), List1);
  NationalHolidaysAction->setObjectName(QStringLiteral("NationalHolidaysAction"));
  auto* separator = new QAction(List1);
  separator->setSeparator(true);
  List1->addActions({DeleteHolidaysAction, NationalHolidaysAction, separator});
  connect(DeleteHolidaysAction, &QAction::triggered, this, &Form1::DeleteAndSelectNext);
  connect(NationalHolidaysAction, &QAction::triggered, this, &Form1::BackToNationalHolidays);
  const auto offerDelete = [this] { DeleteHolidaysAction->setEnabled(List1->SelectedCount() > 0); };
  connect(List1, &QListWidget::itemSelectionChanged, this, offerDelete);
  offerDelete();
}

void Form1::DeleteAndSelectNext() {
  std::size_t last = 0;
  std::size_t removed = 0;
  for (std::size_t index = 0; index < List1->Count(); ++index) {
    if (List1->SelectedAt(index)) last = index, ++removed;
  }
  if (removed == 0) return;
  Command5_Click();
  if (List1->Count() > 0) {
    const std::size_t next = std::min(last + 1 - removed, List1->Count() - 1);
    List1->setCurrentRow(static_cast<int>(next), QItemSelectionModel::ClearAndSelect);
  }
  List1->setFocus();
}

void Form1::CopyNationalHolidays() {
  List1->Clear();
  for (std::size_t index = 0; index < List2->Count(); ++index) List1->Add(List2->ItemAt(index));
}

void Form1::BackToNationalHolidays() {
  bool same = List1->Count() == List2->Count();
  for (std::size_t index = 0; same && index < List1->Count(); ++index) {
    same = List1->ItemAt(index) == List2->ItemAt(index);
  }
  if (same) return;
  QMessageBox question(QMessageBox::Question, QStringLiteral("Back to the National Holidays"),
                       QStringLiteral("Replace the holiday list with the national holidays?"),
                       QMessageBox::Yes | QMessageBox::No, this);
  question.setInformativeText(
      QStringLiteral("What the list holds now is lost unless you saved it."));
  question.setDefaultButton(QMessageBox::No);
  question.setEscapeButton(QMessageBox::No);
  if (question.exec() == QMessageBox::Yes) CopyNationalHolidays();
}

// "I&nsert" under "Custom Holiday", for one year when the year box holds one; the boxes keep
// their texts.
void Form1::Command6_Click() {
  InsertCustomHoliday(*List1, Text6->Text(), Text3->Text(), Text4->Text(), Text5->Text());
}

// "In&sert" under the national holidays: the selected ones, in List2's order.
void Form1::Command8_Click() {
  const std::size_t count = List2->Count();
  for (std::size_t index = 0; index < count; ++index) {
    if (List2->SelectedAt(index)) InsertNationalHoliday(*List1, List2->ItemAt(index));
  }
}

}  // namespace calsheet
