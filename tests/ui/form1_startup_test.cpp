// The window as it starts: boxes, lists, options, picture, layout, focus and keyboard routing.

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <memory>

#include "form_test_support.h"
#include "ui/background_box.h"
#include "ui/sorted_list_box.h"
#include "ui/system_colours.h"
#include "ui/text_box.h"

using namespace calsheet;
using namespace calsheet::test;

namespace {

// With January2025 a pair of consecutive days across a year's end, written as plain functions
// because the form takes its date source as a function pointer.
Date December2024() {
  return MakeDate(2024, 12, 31);
}
Date January2025() {
  return MakeDate(2025, 1, 1);
}

}  // namespace

// Each test builds its own Form1, so nothing typed or selected in one reaches the next. A slot
// ending in _data fills the table for the slot of the same name, which then runs once per row and
// reads its columns with QFETCH; the names and types there must match the addColumn calls.
class Form1StartupTest : public QObject {
  Q_OBJECT

 private slots:
  void boxesShowTodaysMonth() {
    // The clock is read once before and once after, so a month boundary in between cannot fail
    // the test: the window must show one of the two.
    const Date before = Today();
    // The one form here built without a date source, so it takes the day from its default; the
    // other tests pass a fixed day and do not depend on the calendar.
    Form1 form;
    const Date after = Today();
    const QString year = form.Text1->text();
    const QString month = form.Text2->text();
    // Both boxes are zero-padded, the year to four digits and the month to two: a day in March
    // 2001 must read "2001" and "03".
    const auto shows = [&](Date date) {
      return year == QString::number(YearOf(date)).rightJustified(4, u'0') &&
             month == QString::number(MonthOf(date)).rightJustified(2, u'0');
    };
    QVERIFY2(shows(before) || shows(after), qPrintable(year + u'/' + month));
    QCOMPARE(form.windowTitle(), year + u'/' + month);
  }

  void startsFromTheGivenDay_data() {
    // The function pointer travels as void*, a type Qt's meta-type system already knows, so no
    // registration is needed.
    QTest::addColumn<void*>("today");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("month");
    QTest::newRow("March 2001") << reinterpret_cast<void*>(&March2001) << "2001"
                                << "03";
    QTest::newRow("December") << reinterpret_cast<void*>(&December2024) << "2024"
                              << "12";
    QTest::newRow("January") << reinterpret_cast<void*>(&January2025) << "2025"
                             << "01";
  }
  void startsFromTheGivenDay() {
    QFETCH(void*, today);
    QFETCH(QString, year);
    QFETCH(QString, month);
    // The cast back switches off type checking: a row's function must have exactly the type
    // DateSource points to, or the call is undefined.
    Form1 form(reinterpret_cast<Form1::DateSource>(today));
    QCOMPARE(form.Text1->text(), year);
    QCOMPARE(form.Text2->text(), month);
    QCOMPARE(form.windowTitle(), year + u'/' + month);
  }

  void bothListsHoldTheNationalTableSorted() {
    // The order is by character code, so digits come before letters: 09/15 stands before 09/SYU,
    // and 01/01 before 01/2MO. QCOMPARE checks the order as well as the content, so a new entry
    // has to go in at its sorted place.
    const QStringList sorted{
        u"01/01 *元日"_qs,       u"01/2MO*成人の日"_qs,     u"02/11 *建国記念の日"_qs,
        u"03/SYN*春分の日"_qs,   u"04/29 *みどりの日"_qs,   u"05/03 *憲法記念日"_qs,
        u"05/04 *国民の休日"_qs, u"05/05 *こどもの日"_qs,   u"07/20 *海の日"_qs,
        u"09/15 *敬老の日"_qs,   u"09/SYU*秋分の日"_qs,     u"10/2MO*体育の日"_qs,
        u"11/03 *文化の日"_qs,   u"11/23 *勤労感謝の日"_qs, u"12/23 *天皇誕生日"_qs,
    };
    Form1 form(March2001);
    QCOMPARE(Items(*form.List2), sorted);
    QCOMPARE(Items(*form.List1), sorted);
    QCOMPARE(form.List1->SelectedCount(), 0u);
    QCOMPARE(form.List2->SelectedCount(), 0u);
  }

  void optionsAndPanelBoxesStartAsLaidOut() {
    Form1 form(March2001);
    QVERIFY(form.Check1->isChecked());
    QVERIFY(form.Check2->isChecked());
    QVERIFY(!form.Check3->isChecked());
    QVERIFY(!form.Check4->isChecked());
    // Only the holiday panel's boxes start empty; Text1 and Text2 are filled from the starting
    // day.
    for (TextBox* box : {form.Text3, form.Text4, form.Text5, form.Text6}) {
      QVERIFY(box->text().isEmpty());
    }
    // The limits follow what a box holds: four for the years in Text1 and Text6, two for months
    // and days, 0 for the comment in Text5.
    QCOMPARE(form.Text1->TypingLimit(), 4);
    QCOMPARE(form.Text2->TypingLimit(), 2);
    QCOMPARE(form.Text3->TypingLimit(), 2);
    QCOMPARE(form.Text4->TypingLimit(), 2);
    QCOMPARE(form.Text5->TypingLimit(), 0);
    QCOMPARE(form.Text6->TypingLimit(), 4);
  }

  void pictureShowsTheMonthOnTheWindowColour() {
    Form1 form(March2001);
    // Taken from the form's own palette rather than written as a constant, so the test holds under
    // whatever colours the desktop or style supplies.
    const Rgb windowColour = WindowBackgroundColour(form.palette());
    QCOMPARE(form.Canvas().BackgroundColour(), windowColour);
    QCOMPARE(Shown(form), Expected(windowColour, std::nullopt, u"2001", u"03"));
    // The holidays of the lists are in it: without them the equinox day would not be red.
    QVERIFY(Shown(form) != Expected(windowColour, std::nullopt, u"2001", u"03", {}));
  }

  void windowHasAFixedBorderWithoutMaximize() {
    Form1 form(March2001);
    QCOMPARE(form.objectName(), u"Form1"_qs);
    QCOMPARE(form.size(), QSize(423, 280));
    // Equal minimum and maximum sizes are what keep the user from resizing the window; the size
    // check above alone would also pass for a resizable one.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
  }

  void maximizedOrFullScreenWindowReturnsToItsSize_data() {
    QTest::addColumn<int>("state");
    QTest::newRow("maximized") << int(Qt::WindowMaximized);
    QTest::newRow("full screen") << int(Qt::WindowFullScreen);
    QTest::newRow("both") << int(Qt::WindowMaximized | Qt::WindowFullScreen);
  }
  void maximizedOrFullScreenWindowReturnsToItsSize() {
    QFETCH(int, state);
    Form1 form(March2001);
    // The form has to be shown first: windowHandle() is null until the native window exists.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // As a window manager that grants the request reports it.
    form.windowHandle()->setWindowStates(Qt::WindowStates(state));
    // State changes arrive through the event loop, hence the retrying comparisons. The widget and
    // its native window each keep a state, and both must be back to normal before the size is
    // checked.
    QTRY_COMPARE(form.windowState(), Qt::WindowNoState);
    QTRY_COMPARE(form.windowHandle()->windowStates(), Qt::WindowNoState);
    QCOMPARE(form.size(), QSize(423, 280));
    // Minimizing stays allowed.
    form.showMinimized();
    // A fixed wait rather than a retry: the form could count as minimized at once and be restored
    // by a later event, which a check that passes immediately would miss.
    QTest::qWait(50);
    QVERIFY(form.isMinimized());
  }

  void controlsStandWhereTheLayoutPutsThem_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    // Positions are relative to the parent. Text6 at (75, 84) lies in Frame1 at (264, 24), in
    // Frame2 at (8, 104), so it stands at (347, 212) on the form.
    const auto row = [](const char* name, const char* parent, const QString& caption, QRect at) {
      QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent) << caption
                          << at;
    };
    row("Picture1", "Form1", {}, {88, 8, 101, 96});
    row("Command1", "Form1", u"GP &Copy"_qs, {200, 8, 65, 25});
    row("Command2", "Form1", u"&Quit"_qs, {344, 72, 65, 25});
    row("Command3", "Form1", u"GP &Paste"_qs, {200, 40, 65, 25});
    row("Command4", "Form1", u"&Exec"_qs, {8, 56, 65, 25});
    row("Check1", "Form1", u"数字の縁取り(&1)"_qs, {272, 8, 137, 12});
    row("Check2", "Form1", u"枠線(&2)"_qs, {272, 24, 137, 12});
    row("Check3", "Form1", u"枠線の縁取り(&3)"_qs, {288, 40, 121, 12});
    row("Text1", "Form1", {}, {8, 8, 33, 18});
    row("Text2", "Form1", {}, {8, 32, 25, 18});
    row("Check4", "Form1", u"土曜日を赤にする(&4)"_qs, {272, 56, 137, 12});
    row("Picture2", "Form1", {}, {88, 8, 101, 96});
    // In a caption "&&" shows one ampersand and "&I" marks the access key, so this button reads
    // Exec&Inc and answers to Alt+I.
    row("Command7", "Form1", u"Exec&&&Inc"_qs, {200, 72, 65, 25});
    row("Frame2", "Form1", u"Holiday Setting"_qs, {8, 104, 409, 169});
    row("Command8", "Frame2", u"In&sert"_qs, {136, 136, 65, 25});
    row("List2", "Frame2", {}, {136, 32, 121, 100});
    row("Command5", "Frame2", u"&Delete"_qs, {8, 136, 65, 25});
    row("List1", "Frame2", {}, {8, 32, 121, 100});
    row("Label1(5)", "Frame2", u"&Holiday"_qs, {8, 16, 57, 17});
    row("Frame1", "Frame2", u"Custom Holiday"_qs, {264, 24, 137, 113});
    row("Command6", "Frame1", u"I&nsert"_qs, {8, 80, 65, 25});
    row("Text3", "Frame1", {}, {8, 16, 25, 18});
    row("Text4", "Frame1", {}, {72, 16, 25, 18});
    row("Text5", "Frame1", {}, {8, 56, 121, 18});
    // The one-off day's year, in the room right of the button.
    row("Text6", "Frame1", {}, {75, 84, 33, 18});
    // Labels that size themselves to their caption keep only their place.
    row("Label1(0)", "Form1", u"年(&Y)"_qs, {48, 8, 0, 0});
    row("Label1(1)", "Form1", u"月(&M)"_qs, {40, 32, 0, 0});
    row("Label1(6)", "Frame2", u"&National Holiday"_qs, {136, 16, 0, 0});
    row("Label1(2)", "Frame1", u"月(&T)"_qs, {40, 16, 0, 0});
    row("Label1(4)", "Frame1", u"C&omment"_qs, {8, 40, 0, 0});
    row("Label1(3)", "Frame1", u"日(&N)"_qs, {104, 16, 0, 0});
    row("Label1(7)", "Frame1", u"年(&R)"_qs, {109, 87, 0, 0});
  }
  void controlsStandWhereTheLayoutPutsThem() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    Form1 form(March2001);
    auto* control = form.findChild<QWidget*>(name);
    // findChild searches all levels, so controls inside the nested frames are found from the form.
    // Object names therefore have to be unique, and the parent is checked separately.
    QVERIFY(control != nullptr);
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QVERIFY(control->isEnabled());
    // A row with zero width and height counts as empty, so only its position is compared; the
    // label's size depends on the font.
    if (geometry.isEmpty()) {
      QCOMPARE(control->pos(), geometry.topLeft());
    } else {
      QCOMPARE(control->geometry(), geometry);
    }
    // Check boxes are abstract buttons too, so this covers both the Command and the Check rows.
    // Text boxes, lists and pictures match none of the three casts, and their empty captions are
    // never compared.
    if (auto* button = qobject_cast<QAbstractButton*>(control)) QCOMPARE(button->text(), caption);
    if (auto* label = qobject_cast<QLabel*>(control)) QCOMPARE(label->text(), caption);
    if (auto* frame = qobject_cast<QGroupBox*>(control)) QCOMPARE(frame->title(), caption);
  }

  void canvasCoversTheBackgroundBox() {
    Form1 form(March2001);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Both pictures have the same rectangle, and the point (138, 58) lies in each. childAt returns
    // the topmost visible child, so this checks the stacking order and needs the form shown.
    QCOMPARE(form.childAt(QPoint(88 + 50, 8 + 50)), form.Picture1);
    // Keeps the background out of the Tab order, where Picture1 alone stands for the picture.
    QCOMPARE(form.Picture2->focusPolicy(), Qt::NoFocus);
  }

  void tabWalksTheControlsInLayoutOrder() {
    Form1 form(March2001);
    form.show();
    // Being exposed is not enough here: focusWidget() is null until the window is active.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), form.Picture1);
    // The order is not the one on screen: Command2 at y 72 comes before Command3 at y 40. Picture1
    // is last because the walk starts on it, so the 21st Tab must close the circle.
    const QStringList order{u"Command1"_qs, u"Command2"_qs, u"Command3"_qs, u"Command4"_qs,
                            u"Check1"_qs,   u"Check2"_qs,   u"Check3"_qs,   u"Text1"_qs,
                            u"Text2"_qs,    u"Check4"_qs,   u"Command7"_qs, u"Command8"_qs,
                            u"List2"_qs,    u"Command5"_qs, u"List1"_qs,    u"Command6"_qs,
                            u"Text3"_qs,    u"Text4"_qs,    u"Text5"_qs,    u"Text6"_qs,
                            u"Picture1"_qs};
    QStringList walked;
    for (qsizetype step = 0; step < order.size(); ++step) {
      // Each Tab goes to whichever widget has the focus by then. The names are collected and
      // compared at the end, so a failure does not stop the walk halfway.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      walked.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(walked, order);
  }

  // Command7 is the default button and gets Enter from the picture, boxes, lists and check boxes,
  // while a focused push button takes it for itself. Qt reports the main key as Key_Return and the
  // keypad's as Key_Enter, so both have a row.
  void enterPressesTheDefaultButtonUnlessAButtonHasFocus_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<int>("key");
    QTest::newRow("picture") << "Picture1"
                             << "Command7" << int(Qt::Key_Return);
    QTest::newRow("year box") << "Text1"
                              << "Command7" << int(Qt::Key_Return);
    QTest::newRow("comment box") << "Text5"
                                 << "Command7" << int(Qt::Key_Return);
    QTest::newRow("one-off year box") << "Text6"
                                      << "Command7" << int(Qt::Key_Return);
    QTest::newRow("check box") << "Check3"
                               << "Command7" << int(Qt::Key_Return);
    QTest::newRow("list") << "List1"
                          << "Command7" << int(Qt::Key_Return);
    QTest::newRow("keypad enter") << "Text2"
                                  << "Command7" << int(Qt::Key_Enter);
    QTest::newRow("default button") << "Command7"
                                    << "Command7" << int(Qt::Key_Return);
    QTest::newRow("other button") << "Command4"
                                  << "Command4" << int(Qt::Key_Return);
    QTest::newRow("panel button") << "Command5"
                                  << "Command5" << int(Qt::Key_Return);
  }
  void enterPressesTheDefaultButtonUnlessAButtonHasFocus() {
    QFETCH(QString, focus);
    QFETCH(QString, pressed);
    QFETCH(int, key);
    Form1 form(March2001);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QVERIFY(form.Command7->isDefault());
    auto* focused = form.findChild<QWidget*>(focus);
    focused->setFocus();
    QCOMPARE(QApplication::focusWidget(), focused);
    QSignalSpy defaultClicks(form.Command7, &QPushButton::clicked);
    QSignalSpy expectedClicks(form.findChild<QPushButton*>(pressed), &QPushButton::clicked);
    // A keypad key carries this modifier on a real keyboard, so the event matches what the toolkit
    // would deliver.
    const Qt::KeyboardModifiers modifiers =
        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(focused, Qt::Key(key), modifiers);
    QCOMPARE(expectedClicks.count(), 1);
    // For the rows that expect Command7 both spies watch the same button, and its one click is
    // already counted; only for another button must the default one stay silent.
    if (pressed != u"Command7"_qs) QCOMPARE(defaultClicks.count(), 0);
  }

  void enterRightAfterStartStepsTheMonth() {
    Form1 form(March2001);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The focus is still on the picture, so this Return reaches Command7 as the default button. It
    // steps the box from 03 to 04 and leaves the focus on Command7, which takes the second Return
    // directly.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(form.Text2->text(), u"04"_qs);
    QCOMPARE(QApplication::focusWidget(), form.Command7);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The title stays one month behind the box: the second press runs for 04, which the title
    // shows, and then steps the box to 05.
    QCOMPARE(form.windowTitle(), u"2001/04"_qs);
    QCOMPARE(form.Text2->text(), u"05"_qs);
  }

  void escapeQuitAndCloseLeaveTheEventLoop_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Esc in the picture") << "escape picture";
    QTest::newRow("Esc in a text box") << "escape text";
    QTest::newRow("Quit button") << "quit";
    QTest::newRow("close box") << "close";
  }
  void escapeQuitAndCloseLeaveTheEventLoop() {
    QFETCH(QString, how);
    Form1 form(March2001);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The program ends by leaving its event loop normally, so the test runs one and expects
    // the window to end it with exit code 0; the guard ends it with 1 otherwise.
    QTimer::singleShot(0, &form, [&] {
      // One branch runs per row. Esc is tried in two widgets because a text box handles keys
      // itself and could keep this one.
      if (how == u"escape picture"_qs) QTest::keyClick(form.Picture1, Qt::Key_Escape);
      if (how == u"escape text"_qs) QTest::keyClick(form.Text1, Qt::Key_Escape);
      if (how == u"quit"_qs) QTest::mouseClick(form.Command2, Qt::LeftButton);
      if (how == u"close"_qs) form.close();
    });
    // The form is the timer's context object, so a guard still pending when the form is destroyed
    // is dropped and cannot end the loop of a later row.
    QTimer::singleShot(5000, &form, [] { QCoreApplication::exit(1); });
    QCOMPARE(QCoreApplication::exec(), 0);
  }

  // These captions belong to labels, which take no focus themselves; the key must land in the box
  // or list beside them. Labels whose letter is shared are left to the next test.
  void accessKeysReachTheirControls_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focus");
    QTest::newRow("年(&Y)") << int(Qt::Key_Y) << "Text1";
    QTest::newRow("月(&M)") << int(Qt::Key_M) << "Text2";
    QTest::newRow("月(&T)") << int(Qt::Key_T) << "Text3";
    QTest::newRow("C&omment") << int(Qt::Key_O) << "Text5";
    QTest::newRow("&Holiday") << int(Qt::Key_H) << "List1";
    QTest::newRow("年(&R)") << int(Qt::Key_R) << "Text6";
  }
  void accessKeysReachTheirControls() {
    QFETCH(int, key);
    QFETCH(QString, focus);
    Form1 form(March2001);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key(key), Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
  }

  void sharedAccessKeyMovesTheFocusAmongItsControls() {
    // "&National Holiday", "I&nsert" and "日(&N)" share N: each press moves the focus to the
    // next of them and clicks nothing.
    Form1 form(March2001);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QSignalSpy insertClicks(form.Command6, &QPushButton::clicked);
    // A set, because the order of the visits is not part of the test. Three presses must yield
    // three different names, so a control reached twice would leave the set too small.
    QSet<QString> reached;
    for (int press = 0; press < 3; ++press) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
      reached.insert(QApplication::focusWidget()->objectName());
    }
    // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
    QCOMPARE(reached, (QSet<QString>{u"List2"_qs, u"Command6"_qs, u"Text4"_qs}));
    QCOMPARE(insertClicks.count(), 0);
  }

  void buttonAccessKeysClick_data() {
    // Each of these letters belongs to a single control, so the key clicks at once instead of only
    // moving the focus as the shared N does.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("button");
    QTest::newRow("&Exec") << int(Qt::Key_E) << "Command4";
    QTest::newRow("Exec&&&Inc") << int(Qt::Key_I) << "Command7";
    QTest::newRow("&Delete") << int(Qt::Key_D) << "Command5";
  }
  void buttonAccessKeysClick() {
    QFETCH(int, key);
    QFETCH(QString, button);
    Form1 form(March2001);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QSignalSpy clicks(form.findChild<QPushButton*>(button), &QPushButton::clicked);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::AltModifier);
    // An access key clicks with a short animation, which ends on a timer.
    QTRY_COMPARE(clicks.count(), 1);
  }
};

// Supplies main() with a QApplication and runs the slots. The moc file has to be included after it
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(Form1StartupTest)
#include "form1_startup_test.moc"
