// Creates the window's controls with their captions, places and settings, in tab order.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QWidget>
#include <initializer_list>

#include "image/sheet_icon.h"
#include "ui/background_box.h"
#include "ui/canvas_view.h"
#include "ui/form1.h"
#include "ui/normal_window_state.h"
#include "ui/option_box.h"
#include "ui/sorted_list_box.h"
#include "ui/text_box.h"
#include "ui/window_accessibility.h"
#include "ui/window_drops.h"

namespace calsheet {
namespace {

constexpr int ClientWidth = 423;
constexpr int ClientHeight = 280;
constexpr QSize ButtonSize(65, 25);

template <typename Control>
Control* Place(Control* control, const char* name, QRect geometry) {
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(geometry);
  return control;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, QPoint at) {
  return Place(new QPushButton(caption, parent), name, QRect(at, ButtonSize));
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const QString& caption, QRect geometry,
                        bool ticked) {
  auto* box = Place(new OptionBox(caption, parent), name, geometry);
  box->setChecked(ticked);
  return box;
}

TextBox* MakeTextBox(QWidget* parent, const char* name, QRect geometry, int typingLimit) {
  auto* box = Place(new TextBox(parent), name, geometry);
  box->SetTypingLimit(typingLimit);
  return box;
}

// Labels size themselves to their caption, except where a fixed size is asked for.
QLabel* MakeLabel(QWidget* parent, int index, const QString& caption, QRect geometry,
                  bool fixedSize = false) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(QStringLiteral("Label1(%1)").arg(index));
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setGeometry(geometry);
  if (!fixedSize) label->resize(label->sizeHint());
  return label;
}

}  // namespace

void Form1::BuildControls() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Form1"));
  // A fixed single border: minimize and close, but no maximize and no resizing.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(ClientWidth, ClientHeight);
  KeepNormalWindowState(*this);
  setWindowIcon(WindowIcon());

  Picture1 = Place(new CanvasView(canvas_, this), "Picture1", QRect(88, 8, 101, 96));
  Command1 = MakeButton(this, "Command1", QStringLiteral("GP &Copy"), {200, 8});
  Command2 = MakeButton(this, "Command2", QStringLiteral("&Quit"), {344, 72});
  Command3 = MakeButton(this, "Command3", QStringLiteral("GP &Paste"), {200, 40});
  Command4 = MakeButton(this, "Command4", QStringLiteral("&Exec"), {8, 56});
  Check1 =
      MakeCheckBox(this, "Check1", QStringLiteral("数字の縁取り(&1)"), {272, 8, 137, 12}, true);
  Check2 = MakeCheckBox(this, "Check2", QStringLiteral("枠線(&2)"), {272, 24, 137, 12}, true);
  Check3 =
      MakeCheckBox(this, "Check3", QStringLiteral("枠線の縁取り(&3)"), {288, 40, 121, 12}, false);
  Label1[0] = MakeLabel(this, 0, QStringLiteral("年(&Y)"), {48, 8, 27, 12});
  Text1 = MakeTextBox(this, "Text1", {8, 8, 33, 18}, 4);
  // Four digits of any year stay whole in the narrow box; a fifth, stepped to, may scroll.
  Text1->FitText(QStringLiteral("9999"));
  Label1[1] = MakeLabel(this, 1, QStringLiteral("月(&M)"), {40, 32, 29, 12});
  Text2 = MakeTextBox(this, "Text2", {8, 32, 25, 18}, 2);
  Check4 = MakeCheckBox(this, "Check4", QStringLiteral("土曜日を赤にする(&4)"), {272, 56, 137, 12},
                        false);
  Picture2 = Place(new BackgroundBox(this), "Picture2", QRect(88, 8, 101, 96));
  Command7 = MakeButton(this, "Command7", QStringLiteral("Exec&&&Inc"), {200, 72});

  Frame2 = Place(new QGroupBox(QStringLiteral("Holiday Setting"), this), "Frame2",
                 QRect(8, 104, 409, 169));
  Command8 = MakeButton(Frame2, "Command8", QStringLiteral("In&sert"), {136, 136});
  List2 = Place(new SortedListBox(Frame2), "List2", QRect(136, 32, 121, 100));
  Command5 = MakeButton(Frame2, "Command5", QStringLiteral("&Delete"), {8, 136});
  List1 = Place(new SortedListBox(Frame2), "List1", QRect(8, 32, 121, 100));
  Label1[6] = MakeLabel(Frame2, 6, QStringLiteral("&National Holiday"), {136, 16, 84, 12});
  Label1[5] = MakeLabel(Frame2, 5, QStringLiteral("&Holiday"), {8, 16, 57, 17}, true);

  Frame1 = Place(new QGroupBox(QStringLiteral("Custom Holiday"), Frame2), "Frame1",
                 QRect(264, 24, 137, 113));
  Command6 = MakeButton(Frame1, "Command6", QStringLiteral("I&nsert"), {8, 80});
  Text3 = MakeTextBox(Frame1, "Text3", {8, 16, 25, 18}, 2);
  Text4 = MakeTextBox(Frame1, "Text4", {72, 16, 25, 18}, 2);
  Text5 = MakeTextBox(Frame1, "Text5", {8, 56, 121, 18}, 0);
  Label1[2] = MakeLabel(Frame1, 2, QStringLiteral("月(&T)"), {40, 16, 27, 12});
  Label1[4] = MakeLabel(Frame1, 4, QStringLiteral("C&omment"), {8, 40, 48, 12});
  Label1[3] = MakeLabel(Frame1, 3, QStringLiteral("日(&N)"), {104, 16, 28, 12});
  // A one-off day's year, in the room beside the button; four digits stay whole as in Text1.
  Text6 = MakeTextBox(Frame1, "Text6", {75, 84, 33, 18}, 4);
  Text6->FitText(QStringLiteral("9999"));
  Label1[7] = MakeLabel(Frame1, 7, QStringLiteral("年(&R)"), {109, 87, 27, 12});

  // A few words on what each button and option does; the captions stay as they are.
  Command1->setToolTip(QStringLiteral("Copy the sheet to the clipboard"));
  Command2->setToolTip(QStringLiteral("Close the window"));
  Command3->setToolTip(QStringLiteral("Paste a picture as the background"));
  Command4->setToolTip(QStringLiteral("Draw the month in the boxes"));
  Command7->setToolTip(QStringLiteral("Draw, then step to the next month"));
  Check1->setToolTip(QStringLiteral("White halo around the day numbers"));
  Check2->setToolTip(QStringLiteral("Draw the grid lines"));
  Check3->setToolTip(QStringLiteral("White halo around the grid lines"));
  Check4->setToolTip(QStringLiteral("Saturdays in red, not blue"));
  Command5->setToolTip(QStringLiteral("Remove the selected holidays (Delete key)"));
  Command8->setToolTip(QStringLiteral("Put the selected national holidays back"));
  Command6->setToolTip(QStringLiteral("Add the day with its comment"));

  // The canvas view covers the background box, which is never seen.
  Picture2->lower();
  Picture1->raise();

  // A label's access key focuses the control it names; by tab order alone the labels of the
  // panel would reach the wrong control or none.
  Label1[0]->setBuddy(Text1);
  Label1[1]->setBuddy(Text2);
  Label1[2]->setBuddy(Text3);
  Label1[3]->setBuddy(Text4);
  Label1[4]->setBuddy(Text5);
  Label1[5]->setBuddy(List1);
  Label1[6]->setBuddy(List2);
  Label1[7]->setBuddy(Text6);

  const std::initializer_list<QWidget*> tabOrder{
      Picture1, Command1, Command2, Command3, Command4, Check1, Check2,   Check3, Text1, Text2,
      Check4,   Command7, Command8, List2,    Command5, List1,  Command6, Text3,  Text4, Text5,
      Text6};
  QWidget* previous = nullptr;
  for (QWidget* control : tabOrder) {
    if (previous != nullptr) QWidget::setTabOrder(previous, control);
    previous = control;
  }

  AcceptWindowDrops(*this);
  MakeAccessible(*this);

  Command7->setDefault(true);
  Picture1->setFocus(Qt::OtherFocusReason);
}

}  // namespace calsheet
