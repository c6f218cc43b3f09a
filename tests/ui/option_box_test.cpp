// Screenshots of the four option boxes at the device pixel ratio the test runs with
// (QT_SCALE_FACTOR): at their 12-pixel height the indicator must keep all four edges, the caption
// must not be cut, and the access key's underline must show.

#include "ui/option_box.h"

#include <QCheckBox>
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QtTest>
#include <algorithm>
#include <functional>

#include "form_test_support.h"

using namespace calsheet;
using namespace calsheet::test;

namespace {

// Anything drawn on the box: it differs from the window colour.
bool Ink(QColor pixel, QColor window) {
  return std::max({std::abs(pixel.red() - window.red()), std::abs(pixel.green() - window.green()),
                   std::abs(pixel.blue() - window.blue())}) > 8;
}

// An indicator's frame line, also where it is smoothed across two screen rows: clearly darker than
// the window. The indicator's inside is lighter than that, even at its shaded top.
bool Frame(QColor pixel, QColor window) {
  return window.lightness() - pixel.lightness() >= 32;
}

QImage Grab(QWidget& box) {
  return box.grab().toImage().convertToFormat(QImage::Format_RGB888);
}

int CountWhere(int from, int to, const std::function<bool(int)>& condition) {
  int count = 0;
  for (int at = from; at <= to; ++at) count += condition(at) ? 1 : 0;
  return count;
}

struct Span {
  int first = -1;
  int last = -1;
  int Length() const { return last - first + 1; }
};

// The indicator's columns: from the first with ink up to the gap before the caption.
Span IndicatorColumns(const QImage& shot, QColor window) {
  const auto columnHasInk = [&](int x) {
    return CountWhere(0, shot.height() - 1,
                      [&](int y) { return Ink(shot.pixelColor(x, y), window); }) > 0;
  };
  Span columns;
  for (int x = 0; x < shot.width(); ++x) {
    if (columnHasInk(x)) {
      if (columns.first < 0) columns.first = x;
      columns.last = x;
    } else if (columns.first >= 0) {
      break;
    }
  }
  return columns;
}

// The caption: every ink pixel right of the indicator and its gap.
int CaptionInk(const QImage& shot, QColor window) {
  const Span indicator = IndicatorColumns(shot, window);
  int ink = 0;
  bool inGap = true;
  for (int x = indicator.last + 1; x < shot.width(); ++x) {
    const int column =
        CountWhere(0, shot.height() - 1, [&](int y) { return Ink(shot.pixelColor(x, y), window); });
    inGap = inGap && column == 0;
    if (!inGap) ink += column;
  }
  return ink;
}

QString WithoutAccessKey(QString caption) {
  return caption.remove(caption.indexOf(u'&'), 1);
}

}  // namespace

class OptionBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { qInfo("device pixel ratio %.2f", form_.devicePixelRatioF()); }

  void wholeIndicatorCaptionAndUnderline_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("数字の縁取り(&1)") << "Check1";
    QTest::newRow("枠線(&2)") << "Check2";
    QTest::newRow("枠線の縁取り(&3)") << "Check3";
    QTest::newRow("土曜日を赤にする(&4)") << "Check4";
  }
  void wholeIndicatorCaptionAndUnderline() {
    QFETCH(QString, name);
    auto* box = form_.findChild<QCheckBox*>(name);
    QVERIFY(box != nullptr);
    QCOMPARE(box->height(), 12);
    const QColor window = box->palette().color(QPalette::Window);
    const QImage shot = Grab(*box);

    // All four edges of the indicator's frame: a cut one loses its top and bottom rows, and the
    // first and last rows with ink are then the indicator's inside.
    const Span columns = IndicatorColumns(shot, window);
    QVERIFY2(columns.first >= 0, "nothing is drawn");
    QVERIFY2(columns.Length() >= shot.height() / 2, "the indicator is narrower than half the box");
    Span rows;
    for (int y = 0; y < shot.height(); ++y) {
      const int ink = CountWhere(columns.first, columns.last,
                                 [&](int x) { return Ink(shot.pixelColor(x, y), window); });
      if (ink == 0) continue;
      if (rows.first < 0) rows.first = y;
      rows.last = y;
    }
    const auto frameRow = [&](int y) {
      return CountWhere(columns.first, columns.last,
                        [&](int x) { return Frame(shot.pixelColor(x, y), window); });
    };
    const auto frameColumn = [&](int x) {
      return CountWhere(rows.first, rows.last,
                        [&](int y) { return Frame(shot.pixelColor(x, y), window); });
    };
    // Smoothed corners may be lighter than a frame line.
    const int acrossRow = columns.Length() * 3 / 4;
    const int downColumn = rows.Length() * 3 / 4;
    QVERIFY2(frameRow(rows.first) >= acrossRow, "no top edge");
    QVERIFY2(frameRow(rows.last) >= acrossRow, "no bottom edge");
    QVERIFY2(frameColumn(columns.first) >= downColumn, "no left edge");
    QVERIFY2(frameColumn(columns.last) >= downColumn, "no right edge");

    // The caption as the box draws it when it has room, in the same font: the same ink, none of
    // it cut.
    auto* option = dynamic_cast<OptionBox*>(box);
    QVERIFY(option != nullptr);
    const QString caption = box->text();
    const QRect laidOut = box->geometry();
    const QFont font = box->font();
    box->setText(WithoutAccessKey(caption));
    const QImage plain = Grab(*box);
    box->setFont(option->CaptionFont());
    box->resize(laidOut.width() + 40, 40);
    const QImage roomy = Grab(*box);
    box->setGeometry(laidOut);
    box->setFont(font);
    box->setText(caption);
    const int roomyInk = CaptionInk(roomy, window);
    QVERIFY(roomyInk > 0);
    QCOMPARE(CaptionInk(plain, window), roomyInk);

    // The underline is what the access key adds to the caption.
    QCOMPARE(plain.size(), shot.size());
    int underlineRow = -1;
    int longestRun = 0;
    for (int y = 0; y < shot.height(); ++y) {
      int run = 0;
      for (int x = 0; x < shot.width(); ++x) {
        run = shot.pixel(x, y) != plain.pixel(x, y) ? run + 1 : 0;
        if (run > longestRun) {
          longestRun = run;
          underlineRow = y;
        }
      }
    }
    // At least as long as half a digit is wide at this scale.
    const int halfDigit = qRound(3 * box->devicePixelRatioF());
    QVERIFY2(
        longestRun >= halfDigit,
        qPrintable(
            QStringLiteral("no underline: the longest changed run is %1 pixels").arg(longestRun)));
    qInfo("underline of %d pixels in row %d of %d", longestRun, underlineRow, shot.height());
  }

 private:
  Form1 form_{March2001};
};

QTEST_MAIN(OptionBoxTest)
#include "option_box_test.moc"
