// The holiday setting panel: deleting, inserting national and custom holidays.

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QMenu>
#include <QPushButton>
#include <QToolTip>
#include <QtTest>
#include <utility>
#include <vector>

#include "form_test_support.h"
#include "modal_answer.h"
#include "tests/support/form_input.h"
#include "ui/sorted_list_box.h"
#include "ui/text_box.h"

using namespace calsheet;
using namespace calsheet::test;

namespace {

QStringList National() {
  QStringList items;
  for (const std::u16string_view entry : NationalHolidayTable) items.append(Q(entry));
  items.sort();  // ASCII keys: Qt's code-unit order is the ordinal order here
  return items;
}

std::vector<HolidayEntry> With(std::vector<HolidayEntry> entries,
                               const std::vector<HolidayEntry>& more) {
  entries.insert(entries.end(), more.begin(), more.end());
  return entries;
}

void Select(SortedListBox& list, const QStringList& texts) {
  for (const QString& text : texts) {
    const auto found = list.findItems(text, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(text));
    found.front()->setSelected(true);
  }
}

QStringList SelectedItems(const SortedListBox& list) {
  QStringList texts;
  for (std::size_t index = 0; index < list.Count(); ++index) {
    if (list.SelectedAt(index)) texts.append(Q(list.ItemAt(index)));
  }
  return texts;
}

// Opens the list's context menu as a right click does and picks the item of this text, once the
// menu has closed, so that a box the item asks with is answered outside the menu's own loop.
bool ChooseFromContextMenu(SortedListBox& list, const QString& text) {
  QAction* chosen = nullptr;
  AnswerWhenShown<QMenu> pick([&](QMenu& menu) {
    for (QAction* action : menu.actions()) {
      if (action->text() == text && action->isEnabled()) chosen = action;
    }
    menu.close();
  });
  const QPoint at = list.viewport()->rect().center();
  QContextMenuEvent click(QContextMenuEvent::Mouse, at, list.viewport()->mapToGlobal(at));
  QApplication::sendEvent(list.viewport(), &click);
  if (!pick.Answered() || chosen == nullptr) return false;
  chosen->trigger();
  return true;
}

}  // namespace

class HolidayPanelTest : public QObject {
  Q_OBJECT

 private slots:
  void deleteRemovesEverySelectedEntry() {
    Form1 form(March2001);
    QStringList expected = National();
    const QStringList chosen{u"01/2MO*成人の日"_qs, u"05/04 *国民の休日"_qs,
                             u"12/23 *天皇誕生日"_qs};
    Select(*form.List1, chosen);
    for (const QString& text : chosen) expected.removeOne(text);
    QTest::mouseClick(form.Command5, Qt::LeftButton);
    QCOMPARE(Items(*form.List1), expected);
    QCOMPARE(form.List1->SelectedCount(), 0u);
    QCOMPARE(Items(*form.List2), National());
  }

  void deleteSelectsNothingInPlaceOfWhatItRemoved() {
    // The current item is among the removed ones; its neighbour must not become selected.
    Form1 form(March2001);
    form.List1->setCurrentRow(4);
    form.List1->item(7)->setSelected(true);
    form.List1->item(9)->setSelected(true);
    QCOMPARE(form.List1->SelectedCount(), 3u);
    QTest::mouseClick(form.Command5, Qt::LeftButton);
    QCOMPARE(form.List1->Count(), 12u);
    QCOMPARE(form.List1->SelectedCount(), 0u);
  }

  // The key deletes the selection as the button does, then selects the entry after the last one
  // removed, or the last entry, and the list keeps the focus.
  void deleteKeyInTheListDeletesAsTheButtonDoes_data() {
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QString>("selectedAfter");
    QTest::newRow("two apart") << QStringList{u"01/2MO*成人の日"_qs, u"11/03 *文化の日"_qs}
                               << u"11/23 *勤労感謝の日"_qs;
    QTest::newRow("the last entry") << QStringList{u"05/05 *こどもの日"_qs, u"12/23 *天皇誕生日"_qs}
                                    << u"11/23 *勤労感謝の日"_qs;
    QTest::newRow("the first entry") << QStringList{u"01/01 *元日"_qs} << u"01/2MO*成人の日"_qs;
  }
  void deleteKeyInTheListDeletesAsTheButtonDoes() {
    QFETCH(QStringList, chosen);
    QFETCH(QString, selectedAfter);
    Form1 form(March2001);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    Select(*form.List1, chosen);
    form.List1->setFocus();
    QTest::keyClick(form.List1, Qt::Key_Delete);
    QStringList expected = National();
    for (const QString& text : chosen) expected.removeOne(text);
    QCOMPARE(Items(*form.List1), expected);
    QCOMPARE(SelectedItems(*form.List1), QStringList{selectedAfter});
    QCOMPARE(form.List1->currentItem()->text(), selectedAfter);
    QCOMPARE(QApplication::focusWidget(), form.List1);
  }

  void deleteKeyPressedThreeTimesDeletesThreeEntries() {
    Form1 form(March2001);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    Select(*form.List1, {u"11/03 *文化の日"_qs});
    form.List1->setFocus();
    for (int press = 0; press < 3; ++press)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    QStringList expected = National();
    for (const QString& text :
         {u"11/03 *文化の日"_qs, u"11/23 *勤労感謝の日"_qs, u"12/23 *天皇誕生日"_qs}) {
      expected.removeOne(text);
    }
    QCOMPARE(Items(*form.List1), expected);
    // At the end the last entry is next.
    QCOMPARE(SelectedItems(*form.List1), QStringList{expected.back()});
    // Until the list is empty.
    for (int press = 0; press < 20; ++press)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    QCOMPARE(form.List1->Count(), 0u);
    QCOMPARE(QApplication::focusWidget(), form.List1);
  }

  // The context menu's Delete is the key's.
  void contextMenuDeleteSelectsTheNextEntry() {
    Form1 form(March2001);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.Text5->setFocus();
    Select(*form.List1, {u"02/11 *建国記念の日"_qs, u"04/29 *みどりの日"_qs});
    QVERIFY(ChooseFromContextMenu(*form.List1, u"Delete"_qs));
    QStringList expected = National();
    expected.removeOne(u"02/11 *建国記念の日"_qs);
    expected.removeOne(u"04/29 *みどりの日"_qs);
    QTRY_COMPARE(Items(*form.List1), expected);
    QCOMPARE(SelectedItems(*form.List1), QStringList{u"05/03 *憲法記念日"_qs});
    QTRY_COMPARE(QApplication::focusWidget(), form.List1);
    // With nothing selected there is nothing to delete.
    form.List1->clearSelection();
    QVERIFY(!form.DeleteHolidaysAction->isEnabled());
  }

  // List1 becomes a copy of List2 again, after a question whose default is No; when the two are
  // the same there is nothing to ask.
  void backToTheNationalHolidays_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("copies");
    QTest::newRow("Yes") << u"&Yes"_qs << true;
    QTest::newRow("No") << u"&No"_qs << false;
    QTest::newRow("Escape") << QString() << false;
  }
  void backToTheNationalHolidays() {
    QFETCH(QString, answer);
    QFETCH(bool, copies);
    Form1 form(March2001, NationalTable::Law);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    Custom(form, u"12"_qs, u"24"_qs, u"Eve"_qs);
    Select(*form.List1, {u"05/05 *こどもの日"_qs});
    QTest::mouseClick(form.Command5, Qt::LeftButton);
    const QStringList edited = Items(*form.List1);
    MessageBoxAnswer box(answer);
    QVERIFY(ChooseFromContextMenu(*form.List1, u"Back to the national holidays"_qs));
    QTRY_VERIFY(box.asked);
    QCOMPARE(box.defaultButton, u"&No"_qs);
    QTRY_COMPARE(Items(*form.List1), copies ? Items(*form.List2) : edited);
    if (!copies) return;
    QCOMPARE(form.List1->SelectedCount(), 0u);
    MessageBoxAnswer again(u"&Yes"_qs);
    form.BackToNationalHolidays();
    QVERIFY(!again.asked);
    QCOMPARE(Items(*form.List1), Items(*form.List2));
  }

  void deleteKeyElsewhereKeepsItsOwnMeaning() {
    Form1 form(March2001);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    Select(*form.List1, {u"05/05 *こどもの日"_qs});
    Select(*form.List2, {u"05/03 *憲法記念日"_qs});
    // The comment box deletes a character of its own.
    form.Text5->SetText(u"Party");
    form.Text5->setFocus();
    form.Text5->setCursorPosition(0);
    QTest::keyClick(form.Text5, Qt::Key_Delete);
    QCOMPARE(form.Text5->text(), u"arty"_qs);
    // The national list never loses an entry.
    form.List2->setFocus();
    QTest::keyClick(form.List2, Qt::Key_Delete);
    QCOMPARE(Items(*form.List1), National());
    QCOMPARE(Items(*form.List2), National());
  }

  void buttonsWithNothingSelectedChangeNothing() {
    Form1 form(March2001);
    QTest::mouseClick(form.Command5, Qt::LeftButton);
    QTest::mouseClick(form.Command8, Qt::LeftButton);
    QCOMPARE(Items(*form.List1), National());
  }

  void insertingNationalEntriesAlreadyInEffectKeepsTheList() {
    Form1 form(March2001);
    const QStringList chosen{u"01/01 *元日"_qs, u"01/2MO*成人の日"_qs};
    Select(*form.List2, chosen);
    QTest::mouseClick(form.Command8, Qt::LeftButton);
    QCOMPARE(Items(*form.List1), National());
    QCOMPARE(form.List2->SelectedCount(), 2u);
    QCOMPARE(Items(*form.List2), National());
  }

  void deletedNationalEntryComesBackInItsPlace() {
    Form1 form(March2001);
    Select(*form.List1, {u"05/05 *こどもの日"_qs});
    QTest::mouseClick(form.Command5, Qt::LeftButton);
    QCOMPARE(form.List1->Count(), 14u);
    Select(*form.List2, {u"05/05 *こどもの日"_qs});
    QTest::mouseClick(form.Command8, Qt::LeftButton);
    QCOMPARE(Items(*form.List1), National());
  }

  void customHolidayIsAddedThenReplaced() {
    Form1 form(March2001);
    Custom(form, u"12"_qs, u"24"_qs, u"イブ"_qs);
    QStringList expected = National();
    expected.append(u"12/24  イブ"_qs);
    QCOMPARE(Items(*form.List1), expected);
    Custom(form, u"12"_qs, u"24"_qs, u"Christmas Eve"_qs);
    expected.last() = u"12/24  Christmas Eve"_qs;
    QCOMPARE(Items(*form.List1), expected);
    QCOMPARE(form.Text3->text(), u"12"_qs);
    QCOMPARE(form.Text4->text(), u"24"_qs);
    QCOMPARE(form.Text5->text(), u"Christmas Eve"_qs);
  }

  void customAndNationalEntryReplaceEachOther() {
    Form1 form(March2001);
    Custom(form, u"1"_qs, u"1"_qs, u"New Year"_qs);
    QStringList expected = National();
    expected.replace(0, u"01/01  New Year"_qs);
    QCOMPARE(Items(*form.List1), expected);
    Select(*form.List2, {u"01/01 *元日"_qs});
    QTest::mouseClick(form.Command8, Qt::LeftButton);
    QCOMPARE(Items(*form.List1), National());
  }

  void customHolidayBeyondTheLimitsIsRefused_data() {
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("day");
    QTest::newRow("month 13") << "13"
                              << "01";
    QTest::newRow("day 32") << "01"
                            << "32";
  }
  void customHolidayBeyondTheLimitsIsRefused() {
    QFETCH(QString, month);
    QFETCH(QString, day);
    Form1 form(March2001);
    Custom(form, month, day, u"x"_qs);
    QCOMPARE(Items(*form.List1), National());
  }

  // With a year the entry is that year's alone, in the list's own order among the others, greyed
  // where its date is none, and deleted as any other; an empty year box adds the day of every
  // year, and a year that is no whole number from 100 to 9999 adds nothing.
  void oneOffDaysAreInsertedSortedGreyedAndDeleted() {
    Form1 form(March2001);
    QStringList expected = National();
    const auto insert = [&form](const QString& year, const QString& month, const QString& day,
                                const QString& comment) {
      form.Text6->SetText(year.toStdU16String());
      Custom(form, month, day, comment);
    };
    insert(u"2027"_qs, u"5"_qs, u"6"_qs, u"company"_qs);
    insert(u"0100"_qs, u"01"_qs, u"01"_qs, u"first"_qs);
    insert(u"9999"_qs, u"12"_qs, u"31"_qs, u"last"_qs);
    insert(u"2027"_qs, u"02"_qs, u"30"_qs, u"never"_qs);
    insert(u""_qs, u"05"_qs, u"06"_qs, u"every year"_qs);
    // The same ten first characters: replaced.
    insert(u"2027"_qs, u"05"_qs, u"06"_qs, u"company day"_qs);
    for (const char* bad : {"99", "10000", "20.5", "abc", "-100"}) {
      insert(QString::fromLatin1(bad), u"07"_qs, u"07"_qs, u"refused"_qs);
    }
    expected << u"2027/05/06  company day"_qs << u"0100/01/01  first"_qs << u"9999/12/31  last"_qs
             << u"2027/02/30  never"_qs << u"05/06  every year"_qs;
    expected.sort();
    QCOMPARE(Items(*form.List1), expected);
    // Year 100 sorts among the first January's entries, by the list's ordinal order.
    QCOMPARE(expected.indexOf(u"0100/01/01  first"_qs),
             expected.indexOf(u"01/2MO*成人の日"_qs) + 1);
    QCOMPARE(form.Text6->text(), u"-100"_qs);

    const auto item = [&form](const QString& text) {
      return form.List1->findItems(text, Qt::MatchExactly).value(0);
    };
    QCOMPARE(item(u"2027/02/30  never"_qs)->toolTip(),
             u"2027/02/30  never\nFebruary 2027 has no day 30"_qs);
    QCOMPARE(item(u"2027/05/06  company day"_qs)->foreground().style(), Qt::NoBrush);

    // Its own year's sheet alone marks the day (a Thursday, then a Saturday).
    const std::vector<HolidayEntry> everyYear = With(NationalEntries(), {u"05/06  x"});
    const std::vector<HolidayEntry> none = NationalEntries();
    form.List1->item(expected.indexOf(u"05/06  every year"_qs))->setSelected(true);
    QTest::mouseClick(form.Command5, Qt::LeftButton);
    for (const auto& [year, marked] : {std::pair{u"2027"_qs, true}, std::pair{u"2028"_qs, false}}) {
      form.Text1->SetText(year.toStdU16String());
      form.Text2->SetText(u"05");
      QTest::mouseClick(form.Command4, Qt::LeftButton);
      QCOMPARE(Shown(form), Expected(form.Canvas().BackgroundColour(), std::nullopt,
                                     year.toStdU16String(), u"05", marked ? everyYear : none));
    }

    item(u"2027/05/06  company day"_qs)->setSelected(true);
    item(u"9999/12/31  last"_qs)->setSelected(true);
    QTest::mouseClick(form.Command5, Qt::LeftButton);
    expected.removeOne(u"2027/05/06  company day"_qs);
    expected.removeOne(u"9999/12/31  last"_qs);
    expected.removeOne(u"05/06  every year"_qs);
    QCOMPARE(Items(*form.List1), expected);
  }

  void editsShowOnlyAtTheNextDrawing() {
    Form1 form(March2001);
    const QImage before = Shown(form);
    Select(*form.List1, {u"03/SYN*春分の日"_qs});
    QTest::mouseClick(form.Command5, Qt::LeftButton);
    Custom(form, u"03"_qs, u"07"_qs, u"x"_qs);
    Select(*form.List2, {u"05/05 *こどもの日"_qs});
    QTest::mouseClick(form.Command8, Qt::LeftButton);
    QCOMPARE(Shown(form), before);

    QTest::mouseClick(form.Command4, Qt::LeftButton);
    std::vector<HolidayEntry> entries;
    for (const QString& text : Items(*form.List1)) entries.push_back(text.toStdU16String());
    QVERIFY(entries != NationalEntries());
    const QImage after = Shown(form);
    QCOMPARE(after,
             Expected(form.Canvas().BackgroundColour(), std::nullopt, u"2001", u"03", entries));
    QVERIFY(after != before);
  }

  // Greyed, and saying why on hover, as the table in effect reads the entry: those a start or a
  // load puts in the list, and those an insertion adds.
  void entriesThatMarkNoDayAreGreyed_data() {
    QTest::addColumn<int>("table");
    QTest::newRow("built-in table") << int(NationalTable::Table);
    QTest::newRow("law") << int(NationalTable::Law);
  }
  void entriesThatMarkNoDayAreGreyed() {
    QFETCH(int, table);
    const bool law = NationalTable(table) == NationalTable::Law;
    Form1 form(March2001, NationalTable(table),
               std::vector<HolidayEntry>{u"01/01  New Year", u"99/99 *山の日", u"3/2  Doll"});
    Custom(form, u"02"_qs, u"30"_qs, u"never"_qs);
    Custom(form, u"02"_qs, u"28"_qs, u"fine"_qs);
    struct Expect {
      QString entry;
      QString reason;  // empty: not greyed
    };
    const Expect expected[] = {
        {u"01/01  New Year"_qs, {}},
        {u"02/28  fine"_qs, {}},
        {u"02/30  never"_qs, u"February has no day 30"_qs},
        {u"3/2  Doll"_qs, u"write 03/02"_qs},
        // The law places its holiday by the name.
        {u"99/99 *山の日"_qs, law ? QString() : u"there is no month 99"_qs},
    };
    QCOMPARE(form.List1->count(), int(std::size(expected)));
    for (const Expect& e : expected) {
      const auto found = form.List1->findItems(e.entry, Qt::MatchExactly);
      QVERIFY2(found.size() == 1, qPrintable(e.entry));
      const QListWidgetItem& item = *found.front();
      const bool greyed = item.foreground().style() != Qt::NoBrush;
      QVERIFY2(greyed == !e.reason.isEmpty(), qPrintable(e.entry));
      QCOMPARE(item.toolTip(), e.reason.isEmpty() ? e.entry : e.entry + u'\n' + e.reason);
      if (greyed) {
        QCOMPARE(item.foreground().color(),
                 form.List1->palette().color(QPalette::Disabled, QPalette::Text));
      }
    }
    // The national list is never greyed.
    for (int row = 0; row < form.List2->count(); ++row) {
      QCOMPARE(form.List2->item(row)->foreground().style(), Qt::NoBrush);
    }
  }

  void hoveringAnEntryShowsItWhole_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("entry");
    QTest::newRow("national entry in effect") << "List1" << u"11/23 *勤労感謝の日"_qs;
    QTest::newRow("custom entry") << "List1" << u"12/24  Christmas Eve with the family"_qs;
    QTest::newRow("national list") << "List2" << u"02/11 *建国記念の日"_qs;
  }
  void hoveringAnEntryShowsItWhole() {
    QFETCH(QString, list);
    QFETCH(QString, entry);
    Form1 form(March2001);
    Custom(form, u"12"_qs, u"24"_qs, u"Christmas Eve with the family"_qs);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* box = form.findChild<SortedListBox*>(list);
    const auto found = box->findItems(entry, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    box->scrollToItem(found.front());
    const QRect row = box->visualItemRect(found.front());
    // Only an entry that the list cuts needs the tooltip.
    QVERIFY(QFontMetrics(box->font()).horizontalAdvance(entry) > box->viewport()->width());

    // What the toolkit sends when the pointer rests over the row.
    const QPoint at = row.center();
    QHelpEvent hover(QEvent::ToolTip, at, box->viewport()->mapToGlobal(at));
    QApplication::sendEvent(box->viewport(), &hover);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), entry);
    QToolTip::hideText();
    // The list keeps its place and size.
    QCOMPARE(box->geometry().size(), QSize(121, 100));
  }
};

QTEST_MAIN(HolidayPanelTest)
#include "holiday_panel_test.moc"
