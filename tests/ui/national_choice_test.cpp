// Switching the national table from List2's context menu, and the choice kept in the settings
// file.
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "calendar/national_table.h"
#include "tests/ui/form_test_support.h"
#include "tests/ui/modal_answer.h"

using namespace calsheet;
using namespace calsheet::test;

namespace {

QStringList EntriesOf(NationalTable table) {
  QStringList entries;
  for (const HolidayEntry& entry : SortedNationalEntries(table)) entries.append(Q(entry));
  return entries;
}

// In this month the third Monday is far from the 3rd: 1 July 2026 is a Wednesday, so the Mondays
// are the 6th, 13th and 20th, and the two readings of 07/3MO mark different days.
Date July2026() {
  return MakeDate(2026, 7, 1);
}

// A file that cannot be opened gives empty bytes, the same as an empty file, so a missing settings
// file fails each comparison with the expected text.
QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Answers the question with the button of that text.
AnswerWhenShown<QMessageBox> Answer(const QString& button, QString& asked) {
  // The answer holds `asked` by reference, so the caller's string must outlive the returned
  // object.
  return AnswerWhenShown<QMessageBox>([button, &asked](QMessageBox& box) {
    asked = box.text();
    for (QAbstractButton* each : box.buttons()) {
      // The text must match exactly. The timer has already stopped by now, so with no match
      // nothing here would close the box.
      if (each->text() == button) each->click();
    }
  });
}

}  // namespace

// Each test points a form's SettingsFile into a temporary folder, triggers the table actions and
// compares the lists, the bytes of the file or the drawn sheet with what the chosen table gives.
class NationalChoiceTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this before every test function and every data row, so no settings file carries
  // over from one to the next.
  void init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    // Only the path is made here; the calsheet folder does not exist yet.
    path_ = folder_->filePath(QStringLiteral("calsheet/calsheet.conf"));
  }

  void anUneditedListFollowsAndTheChoiceIsWritten() {
    Form1 form(March2001);
    // Set before the first trigger, because the switch writes the file at once.
    form.SettingsFile = path_.toStdString();
    QVERIFY(form.BuiltInTableAction->isChecked());
    QVERIFY(form.List2->actions().contains(form.LawTableAction));
    form.LawTableAction->trigger();
    QCOMPARE(form.National(), NationalTable::Law);
    QVERIFY(form.LawTableAction->isChecked() && !form.BuiltInTableAction->isChecked());
    QCOMPARE(Items(*form.List2), EntriesOf(NationalTable::Law));
    QCOMPARE(Items(*form.List1), EntriesOf(NationalTable::Law));
    QCOMPARE(FileBytes(path_), QByteArray("national = law\n"));

    // List1 now equals the law's entries, which still counts as unedited: it follows back without
    // a question, and the file's line is replaced, not added to.
    form.BuiltInTableAction->trigger();
    QCOMPARE(Items(*form.List1), EntriesOf(NationalTable::Table));
    QCOMPARE(FileBytes(path_), QByteArray("national = table\n"));
  }

  void anEditedListIsReplacedOrKept_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("Replace") << QStringLiteral("Replace") << true;
    QTest::newRow("Keep") << QStringLiteral("Keep") << false;
  }
  void anEditedListIsReplacedOrKept() {
    QFETCH(QString, button);
    QFETCH(bool, replaced);
    // 07/3MO reads as 07/03 under the table and as the law's 海の日 under the law.
    const std::vector<HolidayEntry> edited{u"07/3MO*海の日", u"03/02  Doll festival"};
    Form1 form(July2026, NationalTable::Table, edited);
    form.SettingsFile = path_.toStdString();
    const QStringList before = Items(*form.List1);
    QString asked;
    // Must exist before the trigger, which returns only once the box is closed; the timer answers
    // from inside the box's event loop.
    const auto answer = Answer(button, asked);
    form.LawTableAction->trigger();
    QVERIFY(answer.Answered());
    QCOMPARE(asked, QStringLiteral(
                        "Replace the holiday list with the national holidays of the law in force?"));
    // List2 changes with either answer; only List1 depends on the button.
    QCOMPARE(Items(*form.List2), EntriesOf(NationalTable::Law));
    QCOMPARE(Items(*form.List1), replaced ? EntriesOf(NationalTable::Law) : before);
    // Kept entries are read under the new table at the next drawing: the 20th, not the 3rd.
    QTest::mouseClick(form.Command4, Qt::LeftButton);
    // Read back from the form, so the expected sheet suits both the replaced and the kept list.
    std::vector<HolidayEntry> shown;
    for (const QString& entry : Items(*form.List1)) shown.push_back(entry.toStdU16String());
    SheetCanvas canvas(form.Canvas().BackgroundColour());
    ResetCanvas(canvas, std::nullopt);
    DrawSheet(canvas, {}, u"2026", u"07", shown, NationalTable::Law);
    QCOMPARE(Shown(form), CanvasImage(canvas));
    QVERIFY(Shown(form) != Expected(form.Canvas().BackgroundColour(), std::nullopt, u"2026", u"07",
                                    shown));
    // Keeping the entries does not undo the switch, so the choice is written in both rows.
    QCOMPARE(FileBytes(path_), QByteArray("national = law\n"));
  }

  void theDefaultAnswerKeeps() {
    const std::vector<HolidayEntry> edited{u"03/02  Doll festival"};
    Form1 form(March2001, NationalTable::Table, edited);
    // Return presses the box's default button, whichever it is; the unchanged list shows that it
    // was the one that keeps.
    AnswerWhenShown<QMessageBox> enter([](QMessageBox& box) {
      QTest::keyClick(&box, Qt::Key_Return);
    });
    form.LawTableAction->trigger();
    QVERIFY(enter.Answered());
    QCOMPARE(Items(*form.List1), QStringList{QStringLiteral("03/02  Doll festival")});
  }

  // A session started with --national law still writes its switch; only the national line
  // changes, and a file that is not there yet is made with its folder.
  void theFilesOtherLinesAreKept() {
    QVERIFY(QDir().mkpath(QFileInfo(path_).path()));
    const QByteArray before = "# my settings\r\nnational = law\r\n\nlater = x\n";
    {
      // The inner scope closes the file, so its bytes are on disk before the form rewrites it.
      QFile file(path_);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(before);
    }
    Form1 form(March2001, NationalTable::Law);
    form.SettingsFile = path_.toStdString();
    QVERIFY(form.LawTableAction->isChecked());
    form.BuiltInTableAction->trigger();
    QCOMPARE(FileBytes(path_), QByteArray("# my settings\r\nnational = table\r\n\nlater = x\n"));
    // Hidden files are listed too, so a temporary file left beside the settings would show.
    QCOMPARE(QDir(QFileInfo(path_).path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("calsheet.conf")});
  }

  void aFileThatCannotBeWrittenIsNamed() {
    // A plain file where the settings folder would go.
    QFile blocker(folder_->filePath(QStringLiteral("calsheet")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Form1 form(March2001);
    form.SettingsFile = path_.toStdString();
    // Has to live before the trigger, or the report would block the test.
    MessageBoxes boxes;
    form.LawTableAction->trigger();
    // Exactly one box: the failed write is reported once, and the unedited list raises no
    // question.
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts[0].startsWith(QStringLiteral("The choice of national holidays was not "
                                                      "kept in \"") + path_),
             qPrintable(boxes.texts[0]));
    // The switch holds for the session all the same.
    QCOMPARE(form.National(), NationalTable::Law);
  }

 private:
  std::unique_ptr<QTemporaryDir> folder_;
  QString path_;
};

QTEST_MAIN(NationalChoiceTest)
#include "national_choice_test.moc"
