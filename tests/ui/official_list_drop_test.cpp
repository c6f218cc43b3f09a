// The government's published list in the window: started with --official-list, or dropped and
// taken on Yes, its days are drawn; a picture still comes first, and a holidays file after it.

#include <QApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>
#include <memory>

#include "calendar/official_list.h"
#include "drop_events.h"
#include "form_test_support.h"
#include "modal_answer.h"
#include "ui/background_box.h"
#include "ui/sorted_list_box.h"
#include "ui/system_colours.h"

using namespace calsheet;
using namespace calsheet::test;

namespace {

Date August2026() {
  return MakeDate(2026, 8, 20);
}

// Moves 山の日 to 08/10 and covers 2026 and 2028; its last line is left out.
const QByteArray SmallList =
    "\xEF\xBB\xBF"
    "国民の祝日・休日月日,国民の祝日・休日名称\n"
    "2026/8/10,山の日\n"
    "2028/7/21,特別の休日\n"
    "2026/2/30,no day\n";

std::shared_ptr<const law::OfficialList> ListOf(const QByteArray& bytes) {
  auto read = law::ReadOfficialList(std::string_view(bytes.constData(), bytes.size()));
  return std::get<law::OfficialListRead>(read).list;
}

DropResult DropAndAnswer(QWidget& target, const QMimeData& data) {
  const DropResult result = DropOn(target, data);
  QCoreApplication::processEvents();
  return result;
}

QImage Drawn(Form1& form) {
  form.Command4_Click();
  return Shown(form);
}

}  // namespace

class OfficialListDropTest : public QObject {
  Q_OBJECT

 private slots:
  void aWindowStartedWithTheListDrawsItsDays() {
    Form1 listed(August2026, NationalTable::Law, std::nullopt, ListOf(SmallList));
    Form1 law(August2026, NationalTable::Law);
    QVERIFY(Drawn(listed) != Drawn(law));
    // 08/10 red instead of 08/11: the sheet of the law's own entries with the list.
    SheetCanvas canvas(WindowBackgroundColour(listed.palette()));
    DrawingMemory memory;
    ResetAndDrawSheet(canvas, std::nullopt, {}, u"2026", u"08",
                      ReadHolidayFields(SortedNationalEntries(NationalTable::Law),
                                        NationalTable::Law, ListOf(SmallList)),
                      memory);
    QCOMPARE(Drawn(listed), CanvasImage(canvas).convertToFormat(QImage::Format_RGB888));
  }

  void aDroppedListIsUsedOnYesOnly_data() {
    QTest::addColumn<int>("table");
    QTest::addColumn<QString>("answer");
    QTest::newRow("the law, Yes") << int(NationalTable::Law) << u"&Yes"_qs;
    QTest::newRow("the table, Yes") << int(NationalTable::Table) << u"&Yes"_qs;
    QTest::newRow("the law, No") << int(NationalTable::Law) << u"&No"_qs;
    QTest::newRow("the table, No") << int(NationalTable::Table) << u"&No"_qs;
  }
  void aDroppedListIsUsedOnYesOnly() {
    QFETCH(int, table);
    QFETCH(QString, answer);
    const bool yes = answer == u"&Yes"_qs;
    QTemporaryDir folder;
    const QString path = Write(folder, u"syukujitsu.csv"_qs, SmallList);
    Form1 form(August2026, NationalTable(table));
    const QStringList before = Items(*form.List1);
    const QImage shown = Drawn(form);
    MessageBoxAnswer box(answer);
    const DropResult result = DropAndAnswer(form, *Files({path}));
    QVERIFY(result.enterAccepted && result.dropAccepted);
    QVERIFY(box.asked);
    QCOMPARE(box.text, u"Use this list of national holidays (2026, 2028) from now on?"_qs);
    QCOMPARE(
        box.informativeText,
        u"These lines are left out:\nsyukujitsu.csv:4: no day 2026/2/30 in the years 100-9999"_qs);
    QCOMPARE(form.National(), yes ? NationalTable::Law : NationalTable(table));
    QCOMPARE(form.OfficialList() != nullptr, yes);
    if (!yes) {
      QCOMPARE(Items(*form.List1), before);
      QCOMPARE(Drawn(form), shown);
      return;
    }
    // Under the law from now on, the unedited list following the national one.
    Form1 started(August2026, NationalTable::Law, std::nullopt, ListOf(SmallList));
    QCOMPARE(Items(*form.List1), Items(*started.List1));
    QCOMPARE(Items(*form.List2), Items(*started.List2));
    QCOMPARE(Drawn(form), Drawn(started));
  }

  void aPictureComesFirstThenTheListThenAHolidaysFile() {
    QTemporaryDir folder;
    QImage pattern(40, 30, QImage::Format_RGB32);
    pattern.fill(qRgb(10, 200, 30));
    const QString picture = Write(folder, u"picture.csv"_qs, Encoded(pattern, "PNG"));
    // Saved again without its header, the list is UTF-8 text too.
    const QString list = Write(folder, u"list.txt"_qs, "2026/8/10,山の日\r\n");
    const QString holidays = Write(folder, u"holidays.txt"_qs, "05/05  Kids\n");
    {
      Form1 form(August2026, NationalTable::Law);
      MessageBoxAnswer box(u"&No"_qs);
      QVERIFY(DropAndAnswer(form, *Files({list, picture})).dropAccepted);
      QVERIFY(form.Picture2->Picture().has_value());
      QVERIFY(!box.asked);
    }
    {
      Form1 form(August2026, NationalTable::Law);
      const QStringList before = Items(*form.List1);
      MessageBoxAnswer box(u"&Yes"_qs);
      QVERIFY(DropAndAnswer(form, *Files({holidays, list})).dropAccepted);
      QVERIFY(box.asked);
      QCOMPARE(box.text, u"Use this list of national holidays (2026) from now on?"_qs);
      QVERIFY(form.OfficialList() != nullptr);
      QCOMPARE(Items(*form.List1), before);
    }
  }

  void aListWithoutAValidLineIsRefusedWithTheReason() {
    QTemporaryDir folder;
    const QString path =
        Write(folder, u"list.csv"_qs,
              "国民の祝日・休日月日,国民の祝日・休日名称\r\n2026-08-10,山の日\r\n");
    Form1 form(August2026, NationalTable::Law);
    const QImage shown = Drawn(form);
    MessageBoxes boxes;
    QVERIFY(DropAndAnswer(form, *Files({path})).enterAccepted);
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.front().contains(u"holds no line of the form Y/M/D,NAME"_qs),
             qPrintable(boxes.texts.front()));
    QVERIFY2(boxes.texts.front().contains(u"list.csv:2: not a line of the form Y/M/D,NAME"_qs),
             qPrintable(boxes.texts.front()));
    QVERIFY(form.OfficialList() == nullptr);
    QCOMPARE(Drawn(form), shown);
  }
};

QTEST_MAIN(OfficialListDropTest)
#include "official_list_drop_test.moc"
