// The year boxes show four digits whole, under any font the desktop gives the window, with the
// boxes' size as laid out.

#include <QApplication>
#include <QFont>
#include <QtTest>
#include <utility>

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
    QTest::addColumn<QString>("box");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("year");
    QTest::addColumn<qreal>("larger");
    // The year box, and the year box of a one-off custom holiday.
    for (const auto& [box, geometry] :
         {std::pair{"Text1", QRect(8, 8, 33, 18)}, std::pair{"Text6", QRect(75, 84, 33, 18)}}) {
      for (const char* year : {"2026", "9999"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(box, year)))
            << box << geometry << year << 0.0;
        QTest::newRow(qPrintable(QStringLiteral("%1 %2, 3 pt larger").arg(box, year)))
            << box << geometry << year << 3.0;
      }
    }
  }
  void fourDigitsStayWhole() {
    QFETCH(QString, box);
    QFETCH(QRect, geometry);
    QFETCH(QString, year);
    QFETCH(qreal, larger);
    QFont windowFont = defaultFont_;
    windowFont.setPointSizeF(defaultFont_.pointSizeF() + larger);
    // Built under the desktop's font, which then changes: the box follows it.
    Form1 form(March2001);
    QApplication::setFont(windowFont);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    TextBox& yearBox = *form.findChild<TextBox*>(box);
    yearBox.SetText(year.toStdU16String());

    QCOMPARE(yearBox.geometry(), geometry);
    QVERIFY2(!ScrollsAtEnd(yearBox), qPrintable(yearBox.font().toString()));
    // Both boxes are as wide and hold four digits: one font for both.
    QCOMPARE(yearBox.font(), form.Text1->font());

    // The window's font where it fits, else the largest size that does.
    const qreal fitted = yearBox.font().pointSizeF();
    QCOMPARE(yearBox.font().family(), form.font().family());
    QVERIFY(fitted <= windowFont.pointSizeF());
    if (fitted < windowFont.pointSizeF()) {
      QFont oneStepLarger = yearBox.font();
      oneStepLarger.setPointSizeF(fitted + 0.5);
      yearBox.setFont(oneStepLarger);
      QVERIFY2(ScrollsAtEnd(yearBox), qPrintable(oneStepLarger.toString()));
    }
  }

 private:
  QFont defaultFont_;
};

QTEST_MAIN(YearBoxTest)
#include "year_box_test.moc"
