// Text boxes: the maximum length limits typing and pasting, never what the program sets.

#include "ui/text_box.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

using namespace calsheet;

class TextBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void typingStopsAtTheLimit_data() {
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("year") << 4 << "20011"
                          << "2001";
    QTest::newRow("month") << 2 << "123"
                           << "12";
    QTest::newRow("no limit") << 0 << "a comment of some length"
                              << "a comment of some length";
  }
  void typingStopsAtTheLimit() {
    QFETCH(int, limit);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    TextBox box;
    box.SetTypingLimit(limit);
    QTest::keyClicks(&box, typed);
    QCOMPARE(box.text(), kept);
  }

  void pasteKeepsWhatFits_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("selectFrom");
    QTest::addColumn<int>("selectLength");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after");
    QTest::newRow("into empty") << "" << 0 << 0 << "123456"
                                << "1234";
    QTest::newRow("over all") << "2001" << 0 << 4 << "987654"
                              << "9876";
    QTest::newRow("over part") << "2001" << 1 << 2 << "999"
                               << "2991";
    QTest::newRow("into full") << "2001" << 4 << 0 << "5"
                               << "2001";
  }
  void pasteKeepsWhatFits() {
    QFETCH(QString, before);
    QFETCH(int, selectFrom);
    QFETCH(int, selectLength);
    QFETCH(QString, pasted);
    QFETCH(QString, after);
    TextBox box;
    box.SetTypingLimit(4);
    box.SetText(before.toStdU16String());
    box.setSelection(selectFrom, selectLength);
    if (selectLength == 0) box.setCursorPosition(selectFrom);
    QGuiApplication::clipboard()->setText(pasted);
    box.paste();
    QCOMPARE(box.text(), after);
  }

  void textSetByTheProgramIsKeptInFull() {
    TextBox box;
    box.SetTypingLimit(4);
    box.SetText(u"10000");
    QCOMPARE(box.text(), u"10000"_qs);
    QVERIFY(box.Text() == u"10000");
    // The user cannot make it longer, but may shorten it and type within the limit again.
    QTest::keyClick(&box, Qt::Key_End);
    QTest::keyClicks(&box, u"7"_qs);
    QCOMPARE(box.text(), u"10000"_qs);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClicks(&box, u"56"_qs);
    QCOMPARE(box.text(), u"1005"_qs);
  }
};

QTEST_MAIN(TextBoxTest)
#include "text_box_test.moc"
