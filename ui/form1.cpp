#include "ui/form1.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QString>
#include <utility>
#include <vector>

#include "calendar/holiday_entry.h"
#include "calendar/month_texts.h"
#include "render/digit_font.h"
#include "render/month_sheet.h"
#include "ui/canvas_view.h"
#include "ui/clipboard_keeper.h"
#include "ui/sorted_list_box.h"
#include "ui/system_colours.h"
#include "ui/text_box.h"
#include "ui/window_accessibility.h"

namespace calsheet {

Form1::Form1(DateSource today, NationalTable national,
             std::optional<std::vector<HolidayEntry>> holidays,
             std::shared_ptr<const law::OfficialList> officialList, QWidget* parent)
    : QWidget(parent),
      today_(today),
      national_(national),
      startHolidays_(std::move(holidays)),
      officialList_(std::move(officialList)),
      canvas_(WindowBackgroundColour(palette())) {
  BuildControls();
  ConnectHandlers();
  AddHolidayListActions();
  AddHolidaysFileActions();
  AddNationalChoice();
  GreyEntriesThatMarkNoDay();
  Form_Load();
  startHolidays_.reset();
}

void Form1::ConnectHandlers() {
  connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
  connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
  connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
  connect(Command5, &QPushButton::clicked, this, &Form1::Command5_Click);
  connect(Command6, &QPushButton::clicked, this, &Form1::Command6_Click);
  connect(Command7, &QPushButton::clicked, this, &Form1::Command7_Click);
  connect(Command8, &QPushButton::clicked, this, &Form1::Command8_Click);
}

void Form1::Form_Load() {
  const MonthTexts today = MonthTextsOf(today_());
  Text1->SetText(today.year);
  Text2->SetText(today.month);

  InitDigitFont();

  List2->Clear();
  for (const HolidayEntry& entry : SortedNationalEntries(national_)) List2->Add(entry);
  if (startHolidays_) {
    TakeHolidays(*startHolidays_);
  } else {
    CopyNationalHolidays();
  }

  // The canvas is still fresh: nothing but the background colour, and no background picture.
  DrawFromControls();
}

void Form1::DrawFromControls() {
  const SheetOptions options{
      .OutlineDigits = Check1->isChecked(),
      .GridLines = Check2->isChecked(),
      .OutlineGrid = Check3->isChecked(),
      .SaturdayRed = Check4->isChecked(),
  };
  const auto caption =
      DrawSheet(canvas_, options, Text1->Text(), Text2->Text(), HolidaysInEffect(), memory_);
  if (caption) setWindowTitle(QString::fromStdU16String(*caption));
  DescribeSheet(*this, caption);
  ShowCanvas();
}

const HolidayFields& Form1::HolidaysInEffect() {
  if (!holidaysRead_ || holidaysRevision_ != List1->Revision()) {
    std::vector<HolidayEntry> entries;
    entries.reserve(List1->Count());
    for (std::size_t index = 0; index < List1->Count(); ++index) {
      entries.push_back(List1->ItemAt(index));
    }
    holidays_ = ReadHolidayFields(entries, national_, officialList_);
    holidaysRevision_ = List1->Revision();
    holidaysRead_ = true;
  }
  return holidays_;
}

void Form1::ShowCanvas() {
  Picture1->update();
}

void Form1::keyPressEvent(QKeyEvent* event) {
  // A plain widget window has no default or cancel button of its own, so Enter and Esc are
  // routed here as a dialog would: keys that the focused control leaves alone arrive here.
  const bool plain = event->modifiers() == Qt::NoModifier;
  const bool keypadEnter =
      event->modifiers() == Qt::KeypadModifier && event->key() == Qt::Key_Enter;
  if ((plain || keypadEnter) && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    QPushButton* target = focused != nullptr ? focused : Command7;
    if (target->isEnabled()) target->click();
    return;
  }
  if (plain && event->key() == Qt::Key_Escape) {
    if (Command2->isEnabled()) Command2->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

void Form1::closeEvent(QCloseEvent* event) {
  event->accept();
  EndProgram();
}

void Form1::EndProgram() {
  // The window closes at once; the process may stay a while to serve a copied sheet, and leaves
  // through the event loop's normal exit.
  EndProgramKeepingCopy();
}

}  // namespace calsheet
