// The list box adapter: ordinal order, selection and font.

#include "ui/sorted_list_box.h"

#include <QFontInfo>
#include <QLocale>
#include <QtTest>

using namespace calsheet;

namespace {

QStringList Items(const SortedListBox& list) {
  QStringList items;
  for (int row = 0; row < list.count(); ++row) items.append(list.item(row)->text());
  return items;
}

QPoint RowCentre(const SortedListBox& list, int row) {
  return list.visualItemRect(list.item(row)).center();
}

}  // namespace

class SortedListBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void itemsStandInOrdinalOrderWhateverTheLocale() {
    // A locale-aware order would put "a" next to "A" and "é" next to "e".
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    SortedListBox list;
    for (const char16_t* text : {u"b", u"é", u"B", u"a", u"1", u"A", u"a", u"Z", u"e"}) {
      list.Add(text);
    }
    QCOMPARE(Items(list), (QStringList{u"1"_qs, u"A"_qs, u"B"_qs, u"Z"_qs, u"a"_qs, u"a"_qs,
                                       u"b"_qs, u"e"_qs, u"é"_qs}));
    QLocale::setDefault(QLocale::c());
  }

  void operationsCountFromZeroInShownOrder() {
    SortedListBox list;
    list.Add(u"09/SYU*秋分の日");
    list.Add(u"09/15 *敬老の日");
    list.Add(u"01/01 *元日");
    QCOMPARE(list.Count(), 3u);
    QVERIFY(list.ItemAt(1) == u"09/15 *敬老の日");
    list.RemoveAt(0);
    QVERIFY(list.ItemAt(0) == u"09/15 *敬老の日");
    list.Clear();
    QCOMPARE(list.Count(), 0u);
  }

  void addingAnItemKeepsTheSelection() {
    SortedListBox list;
    list.Add(u"b");
    list.Add(u"d");
    list.item(1)->setSelected(true);
    list.Add(u"a");
    list.Add(u"c");
    QCOMPARE(list.SelectedCount(), 1u);
    QVERIFY(list.SelectedAt(3));
    QCOMPARE(list.item(3)->text(), u"d"_qs);
  }

  void clickShiftAndCtrlSelect() {
    SortedListBox list;
    for (const char16_t* text : {u"1", u"2", u"3", u"4", u"5", u"6"}) list.Add(text);
    list.resize(121, 200);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, RowCentre(list, 1));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ShiftModifier, RowCentre(list, 3));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, RowCentre(list, 5));
    QCOMPARE(list.SelectedCount(), 4u);
    for (std::size_t row = 0; row < list.Count(); ++row) {
      QCOMPARE(list.SelectedAt(row), row == 1 || row == 2 || row == 3 || row == 5);
    }
  }

  void fontFallsBackToIpaGothic() {
    SortedListBox list;
    QCOMPARE(list.font().families().value(0), u"ＭＳ ゴシック"_qs);
    QCOMPARE(list.font().pointSize(), 9);
    // On a machine without the first family the Japanese fallback must be the one used.
    const QString used = QFontInfo(list.font()).family();
    QVERIFY2(used == u"ＭＳ ゴシック"_qs || used == u"IPAGothic"_qs, qPrintable(used));
  }
};

QTEST_MAIN(SortedListBoxTest)
#include "sorted_list_box_test.moc"
