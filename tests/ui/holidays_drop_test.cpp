// Dropping holidays files on the window: a text file is loaded as Ctrl+O loads it, once the drop
// is answered, with its findings asked about and refused with a message when no line of it marks
// a day; a picture stays a picture whatever its name, and a file that is no text is refused at
// the drag and changes nothing.

#include <sys/stat.h>

#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>
#include <memory>

#include "drop_events.h"
#include "form_test_support.h"
#include "modal_answer.h"
#include "ui/background_box.h"
#include "ui/sorted_list_box.h"
#include "ui/text_box.h"

using namespace calsheet;
using namespace calsheet::test;

namespace {

// Every pixel differs from its neighbours.
QImage Pattern(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x * 5 % 256, y * 3 % 256, 77));
  }
  return image;
}

// The drop, then what the window does once it has answered it.
DropResult DropAndLoad(QWidget& target, const QMimeData& data) {
  const DropResult result = DropOn(target, data);
  QCoreApplication::processEvents();
  return result;
}

}  // namespace

class HolidaysDropTest : public QObject {
  Q_OBJECT

 private slots:
  void holidaysFileLoadsAsCtrlODoes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("table");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("custom and national entries")
        << QByteArray("12/24  Eve\n\n01/01 *\xE5\x85\x83\xE6\x97\xA5\n03/SYN  spring\n")
        << int(NationalTable::Table) << "Form1"
        << QStringList{u"01/01 *元日"_qs, u"03/SYN  spring"_qs, u"12/24  Eve"_qs};
    QTest::newRow("CRLF and a byte-order mark, on the holiday list")
        << QByteArray(
               "\xEF\xBB\xBF"
               "02/29  Leap\r\n05/05  Kids\r\n")
        << int(NationalTable::Table) << "List1"
        << QStringList{u"02/29  Leap"_qs, u"05/05  Kids"_qs};
    QTest::newRow("on a text box, which takes no file the window takes")
        << QByteArray("04/01  Fools\n") << int(NationalTable::Table) << "Text5"
        << QStringList{u"04/01  Fools"_qs};
    QTest::newRow("the law's holiday by its name, under the law")
        << QByteArray("99/99 *\xE5\xB1\xB1\xE3\x81\xAE\xE6\x97\xA5\n07/3MO  third\n")
        << int(NationalTable::Law) << "Form1"
        << QStringList{u"07/3MO  third"_qs, u"99/99 *山の日"_qs};
    QTest::newRow("one-off days, one named as the law's holiday")
        << QByteArray("2001/03/20  this year\n2002/03/21 *\xE6\x98\xA5\xE5\x88\x86\xE3\x81\xAE"
                      "\xE6\x97\xA5\n03/07  every year\n")
        << int(NationalTable::Law) << "Form1"
        << QStringList{u"03/07  every year"_qs, u"2001/03/20  this year"_qs,
                       u"2002/03/21 *春分の日"_qs};
  }
  void holidaysFileLoadsAsCtrlODoes() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, table);
    QFETCH(QString, target);
    QFETCH(QStringList, entries);
    QTemporaryDir folder;
    const QString path = Write(folder, u"holidays.txt"_qs, bytes);
    Form1 form(March2001, NationalTable(table));
    Form1 loading(March2001, NationalTable(table));
    QVERIFY(loading.LoadHolidaysFile(path));
    const QImage before = Shown(form);

    auto* widget = target == u"Form1"_qs ? &form : form.findChild<QWidget*>(target);
    QVERIFY(widget != nullptr);
    MessageBoxes boxes;
    const DropResult result = DropAndLoad(*widget, *Files({path}));
    QVERIFY(result.enterAccepted);
    QVERIFY(result.moveAccepted);
    QVERIFY(result.dropAccepted);
    QCOMPARE(result.action, Qt::CopyAction);
    QCOMPARE(Items(*form.List1), entries);
    QCOMPARE(Items(*form.List1), Items(*loading.List1));
    QVERIFY(boxes.texts.isEmpty());
    // Not drawn until the next drawing, and no background taken.
    QCOMPARE(Shown(form), before);
    QVERIFY(!form.Picture2->Picture().has_value());
    QVERIFY(form.Text5->text().isEmpty());
    form.Command4_Click();
    loading.Command4_Click();
    QCOMPARE(Shown(form), Shown(loading));
  }

  void pictureComesFirstWhateverItsName() {
    QTemporaryDir folder;
    const QString picture = Write(folder, u"picture.txt"_qs, Encoded(Pattern(40, 30), "PNG"));
    const QString holidays = Write(folder, u"holidays.txt"_qs, "05/05  Kids\n");
    Form1 form(March2001);
    const QStringList before = Items(*form.List1);
    const DropResult result = DropAndLoad(form, *Files({holidays, picture}));
    QVERIFY(result.dropAccepted);
    QVERIFY(form.Picture2->Picture().has_value());
    QCOMPARE(Items(*form.List1), before);
  }

  void aDropWithFindingsAsksAsCtrlODoes_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("loads");
    QTest::newRow("Load anyway") << u"&Load anyway"_qs << true;
    QTest::newRow("Cancel") << u"Cancel"_qs << false;
  }
  void aDropWithFindingsAsksAsCtrlODoes() {
    QFETCH(QString, answer);
    QFETCH(bool, loads);
    QTemporaryDir folder;
    const QString path = Write(folder, u"mine.txt"_qs, "01/01  New Year\n02/30  never\n");
    Form1 form(March2001);
    const QStringList before = Items(*form.List1);
    MessageBoxAnswer box(answer);
    QVERIFY(DropAndLoad(form, *Files({path})).dropAccepted);
    QVERIFY(box.asked);
    QCOMPARE(box.informativeText, u"mine.txt:2: \"02/30  never\": February has no day 30"_qs);
    const QStringList file{u"01/01  New Year"_qs, u"02/30  never"_qs};
    QCOMPARE(Items(*form.List1), loads ? file : before);
  }

  // Text, so the drag is taken and the window says why it is no holidays file.
  void textThatMarksNoDayIsRefusedWithAMessage_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("table");
    QTest::newRow("notes in prose")
        << QByteArray("2001/03 notes\nbuy milk\n") << int(NationalTable::Table);
    QTest::newRow("a date without its leading zero")
        << QByteArray("3/2  Doll festival\n") << int(NationalTable::Table);
    QTest::newRow("the law's name under the table")
        << QByteArray("99/99 *\xE5\xB1\xB1\xE3\x81\xAE\xE6\x97\xA5\n") << int(NationalTable::Table);
  }
  void textThatMarksNoDayIsRefusedWithAMessage() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, table);
    QTemporaryDir folder;
    // Named as a picture: the content decides.
    const QString path = Write(folder, u"notes.png"_qs, bytes);
    Form1 form(March2001, NationalTable(table));
    const QStringList before = Items(*form.List1);
    const QImage shown = Shown(form);
    MessageBoxes boxes;
    const DropResult result = DropAndLoad(form, *Files({path}));
    QVERIFY(result.enterAccepted);
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.front().contains(u"marks no day: write each holiday"_qs),
             qPrintable(boxes.texts.front()));
    QCOMPARE(Items(*form.List1), before);
    QCOMPARE(Shown(form), shown);
    QVERIFY(!form.Picture2->Picture().has_value());
  }

  void anEmptyFileMeansNoHolidays() {
    QTemporaryDir folder;
    Form1 form(March2001);
    MessageBoxes boxes;
    QVERIFY(DropAndLoad(form, *Files({Write(folder, u"empty.txt"_qs, "\n  \n\t\n")})).dropAccepted);
    QCOMPARE(form.List1->Count(), 0u);
    QVERIFY(boxes.texts.isEmpty());
  }

  // Refused as the drag enters, so that it shows the no-drop cursor before the user lets go.
  void whatIsNoTextIsRefusedAtTheDrag_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("not UTF-8") << QByteArray("12/24  No\xEBl\n");
    QTest::newRow("a cut picture that reads as no text") << Encoded(Pattern(60, 60), "PNG").left(60);
    QTest::newRow("a folder") << QByteArray();
    // Neither is read: the one never ends, the other would not even open without a writer.
    QTest::newRow("/dev/zero") << QByteArray();
    QTest::newRow("a FIFO") << QByteArray();
  }
  void whatIsNoTextIsRefusedAtTheDrag() {
    QFETCH(QByteArray, bytes);
    QTemporaryDir folder;
    const QByteArray tag = QTest::currentDataTag();
    QString path = tag == "a folder" ? folder.path() : Write(folder, u"notes.txt"_qs, bytes);
    if (tag == "/dev/zero") path = u"/dev/zero"_qs;
    if (tag == "a FIFO") {
      path = folder.filePath(u"fifo"_qs);
      QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    Form1 form(March2001);
    const QStringList before = Items(*form.List1);
    const QImage shown = Shown(form);
    MessageBoxes boxes;
    const DropResult result = DropAndLoad(form, *Files({path}));
    // The cut picture's header promises a picture while the drag passes; the drop finds none.
    if (QTest::currentDataTag() != QByteArray("a cut picture that reads as no text")) {
      QVERIFY(!result.enterAccepted);
      QVERIFY(!result.moveAccepted);
    }
    QVERIFY(!result.dropAccepted);
    QCOMPARE(Items(*form.List1), before);
    QCOMPARE(Shown(form), shown);
    QVERIFY(!form.Picture2->Picture().has_value());
    QVERIFY(boxes.texts.isEmpty());
  }

  void aFileLargerThanADropReadsIsRefusedButLoads() {
    QTemporaryDir folder;
    QByteArray bytes;
    while (bytes.size() <= 4 * 1024 * 1024) bytes += "01/01  a holiday of many\n";
    const QString path = Write(folder, u"huge.txt"_qs, bytes);
    Form1 form(March2001);
    const QStringList before = Items(*form.List1);
    QVERIFY(!DropOn(form, *Files({path})).dropAccepted);
    QCOMPARE(Items(*form.List1), before);
    QVERIFY(form.LoadHolidaysFile(path));
    QCOMPARE(form.List1->Count(), std::size_t(bytes.count('\n')));
  }

};

QTEST_MAIN(HolidaysDropTest)
#include "holidays_drop_test.moc"
