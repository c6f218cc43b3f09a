// The buttons and options explain themselves in a few words when the pointer rests on them, and
// keep their captions, places and sizes.

#include <QAbstractButton>
#include <QApplication>
#include <QHelpEvent>
#include <QSet>
#include <QToolTip>
#include <QtTest>

#include "form_test_support.h"

using namespace calsheet;
using namespace calsheet::test;

class TooltipsTest : public QObject {
  Q_OBJECT

 private slots:
  void eachControlHasADistinctShortTip_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("GP Copy") << "Command1"
                             << "GP &Copy" << QRect(200, 8, 65, 25);
    QTest::newRow("Quit") << "Command2"
                          << "&Quit" << QRect(344, 72, 65, 25);
    QTest::newRow("GP Paste") << "Command3"
                              << "GP &Paste" << QRect(200, 40, 65, 25);
    QTest::newRow("Exec") << "Command4"
                          << "&Exec" << QRect(8, 56, 65, 25);
    QTest::newRow("Exec&Inc") << "Command7"
                              << "Exec&&&Inc" << QRect(200, 72, 65, 25);
    QTest::newRow("halo of the numbers") << "Check1"
                                         << "数字の縁取り(&1)" << QRect(272, 8, 137, 12);
    QTest::newRow("grid") << "Check2"
                          << "枠線(&2)" << QRect(272, 24, 137, 12);
    QTest::newRow("halo of the grid") << "Check3"
                                      << "枠線の縁取り(&3)" << QRect(288, 40, 121, 12);
    QTest::newRow("red Saturdays") << "Check4"
                                   << "土曜日を赤にする(&4)" << QRect(272, 56, 137, 12);
    QTest::newRow("Delete") << "Command5"
                            << "&Delete" << QRect(8, 136, 65, 25);
    QTest::newRow("Insert national") << "Command8"
                                     << "In&sert" << QRect(136, 136, 65, 25);
    QTest::newRow("Insert custom") << "Command6"
                                   << "I&nsert" << QRect(8, 80, 65, 25);
  }
  void eachControlHasADistinctShortTip() {
    QFETCH(QString, control);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    Form1 form(March2001);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* button = form.findChild<QAbstractButton*>(control);
    QVERIFY(button != nullptr);
    const QString tip = button->toolTip();
    QVERIFY(!tip.isEmpty());
    QVERIFY2(tip.split(u' ').size() <= 7, qPrintable(tip));

    // No other control says the same.
    QSet<QString> others;
    for (const char* name : {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6",
                             "Command7", "Command8", "Check1", "Check2", "Check3", "Check4"}) {
      if (control != QLatin1String(name)) {
        others.insert(form.findChild<QAbstractButton*>(QLatin1String(name))->toolTip());
      }
    }
    QVERIFY2(!others.contains(tip), qPrintable(tip));

    // What the toolkit sends when the pointer rests on the control.
    const QPoint at = button->rect().center();
    QHelpEvent hover(QEvent::ToolTip, at, button->mapToGlobal(at));
    QApplication::sendEvent(button, &hover);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), tip);
    QToolTip::hideText();

    QCOMPARE(button->text(), caption);
    QCOMPARE(button->geometry(), geometry);
  }
};

QTEST_MAIN(TooltipsTest)
#include "tooltips_test.moc"
