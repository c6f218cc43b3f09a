// The year box shows four digits whole, under any font the desktop gives the window, with the
// box's size as laid out.

#include <QApplication>
#include <QFont>
#include <QtTest>

#include "form_test_support.h"
#include "ui/text_box.h"

using namespace calsheet;
using namespace calsheet::test;

namespace {

// Whether the box had to scroll its text to keep the cursor at its end in sight: then the text
// is drawn further left than with the cursor at its start.
bool ScrollsAtEnd(TextBox& box) {
  box.setCursorPosition(0);
  const QImage start = box.grab().toImage();
  box.end(false);
  const QImage end = box.grab().toImage();
  box.setCursorPosition(0);
  return start != end;
}

}  // namespace

class YearBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { defaultFont_ = QApplication::font(); }
  void cleanup() { QApplication::setFont(defaultFont_); }

  void fourDigitsStayWhole_data() {
    QTest::addColumn<QString>("year");
    QTest::addColumn<qreal>("larger");
    for (const char* year : {"2026", "9999"}) {
      QTest::newRow(year) << year << 0.0;
      QTest::newRow(qPrintable(QStringLiteral("%1, 3 pt larger").arg(year))) << year << 3.0;
    }
  }
  void fourDigitsStayWhole() {
    QFETCH(QString, year);
    QFETCH(qreal, larger);
    QFont windowFont = defaultFont_;
    windowFont.setPointSizeF(defaultFont_.pointSizeF() + larger);
    // Built under the desktop's font, which then changes: the box follows it.
    Form1 form(March2001);
    QApplication::setFont(windowFont);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    TextBox& box = *form.Text1;
    box.SetText(year.toStdU16String());

    QCOMPARE(box.geometry(), QRect(8, 8, 33, 18));
    QVERIFY2(!ScrollsAtEnd(box), qPrintable(box.font().toString()));

    // The window's font where it fits, else the largest size that does.
    const qreal fitted = box.font().pointSizeF();
    QCOMPARE(box.font().family(), form.font().family());
    QVERIFY(fitted <= windowFont.pointSizeF());
    if (fitted < windowFont.pointSizeF()) {
      QFont oneStepLarger = box.font();
      oneStepLarger.setPointSizeF(fitted + 0.5);
      box.setFont(oneStepLarger);
      QVERIFY2(ScrollsAtEnd(box), qPrintable(oneStepLarger.toString()));
    }
  }

 private:
  QFont defaultFont_;
};

QTEST_MAIN(YearBoxTest)
#include "year_box_test.moc"
