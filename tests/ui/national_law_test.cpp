// The window started with the law's table: both lists, the drawing, and edits that reach the next
// drawing.
#include <QCheckBox>
#include <QPushButton>
#include <QtTest>

#include "calendar/holiday_fields.h"
#include "calendar/national_table.h"
#include "tests/ui/form_test_support.h"
#include "ui/text_box.h"

using namespace calsheet;
using namespace calsheet::test;

namespace {

Date September2026() {
  return MakeDate(2026, 9, 1);
}

QStringList LawEntries() {
  QStringList entries;
  for (const HolidayEntry& entry : SortedNationalEntries(NationalTable::Law))
    entries.append(Q(entry));
  return entries;
}

// The sheet as calsheet-render --national law draws it over the window's background colour.
QImage LawSheet(const Form1& form, std::u16string_view year, std::u16string_view month,
                const std::vector<HolidayEntry>& entries) {
  SheetCanvas canvas(form.Canvas().BackgroundColour());
  ResetCanvas(canvas, std::nullopt);
  DrawSheet(canvas, {}, year, month, entries, NationalTable::Law);
  return CanvasImage(canvas);
}

}  // namespace

class NationalLawTest : public QObject {
  Q_OBJECT

 private slots:
  void startsWithTheLawsEntriesAndDrawsByThem() {
    Form1 form(September2026, NationalTable::Law);
    QCOMPARE(Items(*form.List2), LawEntries());
    QCOMPARE(Items(*form.List1), LawEntries());
    const std::vector<HolidayEntry> law = SortedNationalEntries(NationalTable::Law);
    QCOMPARE(Shown(form), LawSheet(form, u"2026", u"09", law));
    // The built-in table would have marked 09/15 and neither the 21st nor the 22nd.
    QVERIFY(Shown(form) !=
            Expected(form.Canvas().BackgroundColour(), std::nullopt, u"2026", u"09"));
  }

  void deletingALawHolidayReachesTheNextDrawing() {
    Form1 form(September2026, NationalTable::Law);
    const int aged = static_cast<int>(LawEntries().indexOf(u"09/3MO*敬老の日"_qs));
    QVERIFY(aged >= 0);
    form.List1->item(aged)->setSelected(true);
    QTest::mouseClick(form.Command5, Qt::LeftButton);
    QTest::mouseClick(form.Command4, Qt::LeftButton);
    std::vector<HolidayEntry> rest;
    for (const QString& entry : LawEntries()) {
      if (entry != u"09/3MO*敬老の日"_qs) rest.push_back(entry.toStdU16String());
    }
    QCOMPARE(Shown(form), LawSheet(form, u"2026", u"09", rest));
  }

  void withoutTheOptionTheTableStays() {
    Form1 form(September2026);
    QCOMPARE(Items(*form.List2).size(), 15);
    QCOMPARE(Shown(form), Expected(form.Canvas().BackgroundColour(), std::nullopt, u"2026", u"09"));
  }
};

QTEST_MAIN(NationalLawTest)
#include "national_law_test.moc"
