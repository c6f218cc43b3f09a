// Keeping the holidays in effect in files: starting with a file's entries, Ctrl+S and Ctrl+O,
// List1's context menu, and what the file dialogs ask.

#include "calendar/holidays_file.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeDatabase>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "calendar/national_table.h"
#include "form_test_support.h"
#include "modal_answer.h"
#include "tests/support/form_input.h"
#include "ui/holidays_file_dialog.h"
#include "ui/holidays_findings_box.h"
#include "ui/sorted_list_box.h"
#include "ui/text_box.h"

using namespace calsheet;
using namespace calsheet::test;

namespace {

// An unreadable file gives a marker text holding its path, not an empty array, so it can't pass
// for an empty file and a failed comparison shows which path was meant.
QByteArray FileBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "(cannot read " + path.toUtf8() + ")";
  return file.readAll();
}

// Opening with WriteOnly truncates, so whatever the path held is replaced; some tests rely on this
// to overwrite a file the window has just saved. A failure ends the whole run, since a test
// without its input file would prove nothing.
void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) qFatal("cannot write");
}

// The lines of a saved file read back without the program's reader: UTF-8 lines, each ended by
// LF alone.
QStringList SavedLines(const QString& path) {
  const QByteArray bytes = FileBytes(path);
  // A file of the wrong shape comes back as a one-line list that matches no real list, so the
  // caller's QCOMPARE fails and prints the cause. Only the pair CR LF is refused: a lone CR may be
  // part of an entry, as in "a\rb".
  if (!bytes.isEmpty() && !bytes.endsWith('\n')) return {u"(no final line end)"_qs};
  if (bytes.contains("\r\n")) return {u"(CRLF)"_qs};
  QStringList lines = QString::fromUtf8(bytes).split(u'\n');
  // Splitting "a\nb\n" gives "a", "b" and an empty text after the last LF, which is dropped here.
  // An empty file splits into one empty text and so ends as no lines at all.
  lines.removeLast();
  return lines;
}

// Files written by this process may grow no further than a few bytes while it lives; a write
// beyond fails with EFBIG rather than ending the process.
class SmallFileLimit {
 public:
  SmallFileLimit() {
    // The default action of SIGXFSZ ends the process. It stays ignored after this object is gone;
    // only the limit itself is put back.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit small = saved_;
    // Only the soft limit is lowered, to 64 bytes. The hard limit keeps its value, so the
    // destructor may raise the soft one again without special rights.
    small.rlim_cur = 64;
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~SmallFileLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }
  // A copy's destructor would lift the limit while the first object still counts on it.
  SmallFileLimit(const SmallFileLimit&) = delete;
  SmallFileLimit& operator=(const SmallFileLimit&) = delete;

 private:
  rlimit saved_{};
};

// Keeps the order and the duplicates of the texts, so a test can hand the form or DrawSheet a list
// exactly as a file would give it.
std::vector<HolidayEntry> Entries(const QStringList& texts) {
  std::vector<HolidayEntry> entries;
  for (const QString& text : texts) entries.push_back(text.toStdU16String());
  return entries;
}

// Gives expected entries the order in which List1 is expected to show them. Duplicates stay, and
// as equal texts can't be told apart it doesn't matter that std::sort is not stable.
QStringList Sorted(QStringList texts) {
  std::sort(texts.begin(), texts.end(), [](const QString& a, const QString& b) {
    return OrdinalLess(a.toStdU16String(), b.toStdU16String());
  });
  return texts;
}

// The dialogs answered with this path, and what they were asked for.
struct ChosenPath {
  explicit ChosenPath(QString chosen) : path(std::move(chosen)) {}

  // Replaces the form's hook, so no dialog opens. The hook keeps a pointer to this object, which
  // therefore must stay where it is for as long as the form may save or load. One object can serve
  // several forms, and their purposes then go into the same list.
  void Into(Form1& form) {
    form.ChooseHolidaysFile = [this](HolidaysFileDialog purpose) {
      purposes.push_back(purpose);
      return path;
    };
  }

  // An empty path stands for a dialog that was cancelled.
  QString path;
  std::vector<HolidaysFileDialog> purposes;
};

// Each text is MM/DD, two blanks and a comment, and the tests cut it at the first two blanks to
// type its parts into the form. Among the comments are an empty one, a tab, a lone carriage return
// and a character beyond 16 bits, which a careless writer or reader would lose or split.
const QStringList Unusual{
    u"12/24  Christmas Eve with the family, a comment longer than the list is wide"_qs,
    u"07/07  七夕 🎋"_qs,
    u"08/01  tab\there"_qs,
    u"08/02  a\rb"_qs,
    u"08/03  "_qs,
    u"01/01  New Year"_qs,
};

}  // namespace

// QtTest runs each private slot as a test. A slot whose name ends in _data runs before its
// namesake and fills a table; the test then runs once for each row, and QFETCH takes the row's
// values by column name, so the names and types in both must agree.
class HolidaysFileTest : public QObject {
  Q_OBJECT

 private slots:
  void startsWithTheGivenEntriesAndDrawsThem_data() {
    // The enum travels through the table as an int, which needs no metatype of its own, and is
    // cast back in the test.
    QTest::addColumn<int>("table");
    QTest::newRow("built-in table") << int(NationalTable::Table);
    QTest::newRow("law") << int(NationalTable::Law);
  }
  void startsWithTheGivenEntriesAndDrawsThem() {
    QFETCH(int, table);
    const auto national = NationalTable(table);
    // Blank lines hold no entry; a duplicate stays, as the file says it twice.
    const QStringList file{u"03/07  Party"_qs,    u""_qs,
                           u"03/SYN*春分の日"_qs, u"  \t"_qs,
                           u"03/07  Party"_qs,    u"02/30  never"_qs};
    Form1 form(March2001, national, Entries(file));
    const QStringList kept =
        Sorted({u"03/07  Party"_qs, u"03/SYN*春分の日"_qs, u"03/07  Party"_qs, u"02/30  never"_qs});
    // Four of the six lines are left: the empty one and the one of blanks and a tab are dropped,
    // while 02/30 stays although it marks no day.
    QCOMPARE(Items(*form.List1), kept);
    QCOMPARE(form.List1->SelectedCount(), 0u);
    QStringList national2;
    for (const HolidayEntry& entry : SortedNationalEntries(national)) national2.append(Q(entry));
    QCOMPARE(Items(*form.List2), national2);

    // The expected picture is drawn by DrawSheet directly, without the window, but on the form's
    // own background colour, so that the two images can be compared pixel by pixel.
    InitDigitFont();
    SheetCanvas canvas(form.Canvas().BackgroundColour());
    DrawSheet(canvas, SheetOptions{}, u"2001", u"03", Entries(kept), national);
    QCOMPARE(Shown(form), CanvasImage(canvas));
    // The national holidays are not in it: 7 March is red and so is the equinox day alone.
    SheetCanvas withNational(form.Canvas().BackgroundColour());
    DrawSheet(withNational, SheetOptions{}, u"2001", u"03", SortedNationalEntries(national),
              national);
    // Guards the comparison above: if both lists gave the same picture, it would pass even when
    // the form ignored the given entries.
    QVERIFY(Shown(form) != CanvasImage(withNational));
  }

  // A file that holds just the table's entries must be no different from no file at all, both in
  // the list and on the sheet.
  void startingWithTheNationalEntriesDrawsAsWithout() {
    Form1 plain(March2001);
    Form1 given(March2001, NationalTable::Table, SortedNationalEntries());
    QCOMPARE(Items(*given.List1), Items(*plain.List1));
    QCOMPARE(Shown(given), Shown(plain));
  }

  void saveWritesTheListInItsOrder() {
    QTemporaryDir folder;
    Form1 form(March2001);
    for (const QString& entry : Unusual) {
      // In "07/07  七夕 🎋" the cut is at 5, so the month is characters 0 and 1, the day 3 and 4, and
      // the comment starts at 7. For "08/03  " nothing is left after the cut and the comment is
      // empty.
      const auto cut = entry.indexOf(u"  "_qs);
      Custom(form, entry.left(2), entry.mid(3, 2), entry.mid(cut + 2));
    }
    ChosenPath chosen(folder.filePath(u"holidays.txt"_qs));
    chosen.Into(form);
    // Set up before the save, since it must be there when a box opens. A save that works shows
    // none.
    MessageBoxes boxes;
    form.SaveHolidays();
    QCOMPARE(chosen.purposes.size(), 1u);
    QCOMPARE(chosen.purposes.front(), HolidaysFileDialog::Save);
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(u'\n')));
    // Compared unsorted, so the file must have the list's own order, not merely the same entries.
    QCOMPARE(SavedLines(chosen.path), Items(*form.List1));
    // Saving changes nothing that is seen.
    QCOMPARE(Items(*form.List1).size(), 15 - 1 + Unusual.size());
  }

  void saveRightAfterStartWritesTheTable_data() {
    QTest::addColumn<int>("table");
    QTest::newRow("built-in table") << int(NationalTable::Table);
    QTest::newRow("law") << int(NationalTable::Law);
  }
  // Compares raw bytes rather than lines, so a byte-order mark, a CRLF or a missing last line end
  // would fail here too.
  void saveRightAfterStartWritesTheTable() {
    QFETCH(int, table);
    QTemporaryDir folder;
    Form1 form(March2001, NationalTable(table));
    ChosenPath chosen(folder.filePath(u"holidays.txt"_qs));
    chosen.Into(form);
    form.SaveHolidays();
    QByteArray expected;
    for (const HolidayEntry& entry : SortedNationalEntries(NationalTable(table))) {
      expected += Q(entry).toUtf8() + '\n';
    }
    QCOMPARE(FileBytes(chosen.path), expected);
  }

  void failedSaveLeavesTheOldFileAndSaysWhy_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("folder that does not exist") << "missing folder";
    QTest::newRow("a folder in place of the file") << "folder";
    QTest::newRow("read-only folder") << "read-only";
    QTest::newRow("a write that fails on the way") << "file size limit";
    QTest::newRow("an entry with a line break") << "line break";
  }
  void failedSaveLeavesTheOldFileAndSaysWhy() {
    QFETCH(QString, how);
    QTemporaryDir folder;
    const QByteArray old = "01/01  the old file\n";
    QString path = folder.filePath(u"holidays.txt"_qs);
    WriteFile(path, old);
    Form1 form(March2001);
    // The rows change either the path, the folder, the limit or the list. The old file always
    // stays at holidays.txt in the folder, even when the path points elsewhere, so the checks at
    // the end are the same for every row.
    if (how == u"missing folder"_qs) path = folder.filePath(u"nowhere/holidays.txt"_qs);
    if (how == u"folder"_qs) path = folder.path();
    if (how == u"read-only"_qs) {
      // Permissions do not hold back the superuser.
      if (geteuid() == 0) QSKIP("the superuser writes into read-only folders");
      // The old file itself stays writable; only making, renaming or removing files in the folder
      // is barred. The save is still expected to fail, so it must not fall back to writing over
      // the old file in place.
      QVERIFY(chmod(QFile::encodeName(folder.path()).constData(), 0555) == 0);
    }
    // Written out, this entry would be read back as two lines, "05/06  two" and "lines", so the
    // save has to refuse it and say why.
    if (how == u"line break"_qs) Custom(form, u"05"_qs, u"06"_qs, u"two\nlines"_qs);
    const QStringList before = Items(*form.List1);
    ChosenPath chosen(path);
    chosen.Into(form);
    {
      // Optional, because only one row sets the limit. It holds for every file the process writes,
      // a test log included, so it is lifted straight after the save and before any check. Fifteen
      // starting entries with a date and a line end alone come to 90 bytes, which is past the 64
      // allowed.
      std::optional<SmallFileLimit> limit;
      if (how == u"file size limit"_qs) limit.emplace();
      MessageBoxes boxes;
      form.SaveHolidays();
      limit.reset();
      QCOMPARE(boxes.texts.size(), 1);
      QVERIFY2(boxes.texts.front().startsWith(u"The holidays were not saved to"_qs),
               qPrintable(boxes.texts.front()));
      if (how == u"line break"_qs) QVERIFY(boxes.texts.front().contains(u"line break"_qs));
    }
    // Without write permission the temporary folder could not be emptied and removed at the end.
    // For the other rows this changes nothing that matters.
    chmod(QFile::encodeName(folder.path()).constData(), 0755);
    QCOMPARE(FileBytes(folder.filePath(u"holidays.txt"_qs)), old);
    QCOMPARE(Items(*form.List1), before);
    // Nothing but the old file is left beside it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{u"holidays.txt"_qs});
  }

  void loadReplacesTheListAndShowsAtTheNextDrawing() {
    QTemporaryDir folder;
    const QString path = folder.filePath(u"mine.txt"_qs);
    // A byte-order mark, CRLF, blank lines, a duplicate and a line that marks no day: each
    // non-blank line is an entry as calsheet-render reads it, and no insertion rule applies.
    WriteFile(path,
              "\xEF\xBB\xBF"
              "03/07  Party\r\n\r\n03/SYN*\xE6\x98\xA5\xE5\x88\x86\xE3\x81\xAE\xE6\x97\xA5\r\n"
              "03/07  Other party\r\n3/2  Doll festival\n   \n03/07  Party");
    Form1 form(March2001);
    // Gives the load a selection to clear; without it the later check for no selected entries
    // would prove nothing.
    form.List1->item(2)->setSelected(true);
    const QImage before = Shown(form);
    ChosenPath chosen(path);
    chosen.Into(form);
    // The answer has to be waiting before the load starts, because the load does not return until
    // its box is closed.
    MessageBoxAnswer box(u"&Load anyway"_qs);
    form.LoadHolidays();
    QCOMPARE(chosen.purposes.front(), HolidaysFileDialog::Load);
    QVERIFY(box.asked);
    QCOMPARE(box.informativeText, u"mine.txt:5: \"3/2  Doll festival\": write 03/02"_qs);
    const QStringList loaded =
        Sorted({u"03/07  Party"_qs, u"03/SYN*春分の日"_qs, u"03/07  Other party"_qs,
                u"3/2  Doll festival"_qs, u"03/07  Party"_qs});
    QCOMPARE(Items(*form.List1), loaded);
    QCOMPARE(form.List1->SelectedCount(), 0u);
    // The list is already the new one, but the sheet keeps its old picture until Command4 draws it
    // again.
    QCOMPARE(Shown(form), before);

    form.Command4_Click();
    QCOMPARE(Shown(form), Expected(form.Canvas().BackgroundColour(), std::nullopt, u"2001", u"03",
                                   Entries(loaded)));
  }

  // The box lists the first ten findings as calsheet-render prints them; Cancel, the default,
  // leaves the list as it was, Load anyway loads the file as it is.
  void findingsAskBeforeTheListIsReplaced_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("loads");
    QTest::newRow("Load anyway") << u"&Load anyway"_qs << true;
    QTest::newRow("Cancel") << u"Cancel"_qs << false;
    // The null text stands for closing the box with Escape, which must count as Cancel.
    QTest::newRow("Escape") << QString() << false;
  }
  void findingsAskBeforeTheListIsReplaced() {
    QFETCH(QString, answer);
    QFETCH(bool, loads);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"doubtful.txt"_qs);
    QByteArray bytes = "12/24  Eve\n03/02 Doll festival\n";
    for (int month = 13; month < 24; ++month) bytes += QByteArray::number(month) + "/01  x\n";
    WriteFile(path, bytes);
    Form1 form(March2001);
    const QStringList before = Items(*form.List1);
    MessageBoxAnswer box(answer);
    QCOMPARE(form.LoadHolidaysFile(path), loads);
    QVERIFY(box.asked);
    QVERIFY2(box.text.contains(path), qPrintable(box.text));
    QCOMPARE(box.buttons, (QStringList{u"&Load anyway"_qs, u"Cancel"_qs}));
    QCOMPARE(box.defaultButton, u"Cancel"_qs);
    QStringList listed{
        u"doubtful.txt:2: \"03/02 Doll festival\": write two blanks after the date; read as a "
        "comment"_qs};
    for (int month = 13; month < 22; ++month) {
      listed.append(
          u"doubtful.txt:%1: \"%2/01  x\": there is no month %2"_qs.arg(month - 10).arg(month));
    }
    listed.append(u"and 2 more"_qs);
    QCOMPARE(box.informativeText.split(u'\n'), listed);
    if (!loads) {
      QCOMPARE(Items(*form.List1), before);
      return;
    }
    // Loading anyway drops no line: Eve, the doll festival and the eleven impossible months are
    // all in the list.
    QCOMPARE(form.List1->Count(), 13u);
  }

  // Text of which no line marks a day is no holidays file: named with its findings, and the list
  // stays. Empty, it holds no holidays, as calsheet-render reads it.
  void aFileThatMarksNoDayIsRefused() {
    QTemporaryDir folder;
    const QString notes = folder.filePath(u"notes.txt"_qs);
    WriteFile(notes, "buy milk\n3/2  Doll festival\n");
    Form1 form(March2001);
    const QStringList before = Items(*form.List1);
    // This box only tells and offers no way to load anyway, unlike a file in which at least one
    // line marks a day.
    MessageBoxes boxes;
    QVERIFY(!form.LoadHolidaysFile(notes));
    QCOMPARE(boxes.texts.size(), 1);
    QCOMPARE(boxes.texts.front(),
             u"The holidays were not loaded: holidays file \"%1\" marks no day: write each "
             "holiday on a line of its own as MM/DD, two blanks and its name.\n\n"
             "notes.txt:1: \"buy milk\" marks no day in any year\n"
             "notes.txt:2: \"3/2  Doll festival\": write 03/02"_qs.arg(notes));
    QCOMPARE(Items(*form.List1), before);

    const QString empty = folder.filePath(u"empty.txt"_qs);
    WriteFile(empty, "\n  \n");
    // A file of blank lines alone is accepted without a further box, and it empties the list
    // rather than leaving it as it was.
    QVERIFY(form.LoadHolidaysFile(empty));
    QCOMPARE(boxes.texts.size(), 1);
    QCOMPARE(form.List1->Count(), 0u);
  }

  void theStartAsksWithOpenAnyway() {
    const std::vector<HolidayEntry> lines{u"13/01  x"};
    // The findings come from the real check, while the file handed over below has no entries: what
    // is asked depends on the findings and the encoding, not on the entries.
    const std::vector<HolidayFinding> findings = CheckHolidayLines(lines, NationalTable::Table);
    for (const auto& [answer, opens] :
         {std::pair{u"&Open anyway"_qs, true}, {u"Cancel"_qs, false}}) {
      MessageBoxAnswer box(answer);
      // The path is given as bytes. 0xE9 before a dot is not valid UTF-8, so the box shows U+FFFD
      // in its place instead of failing or cutting the name short.
      QCOMPARE(OpenDespiteFindings("start \xE9.txt", HolidaysFile{{}, findings}), opens);
      QCOMPARE(box.buttons, (QStringList{u"&Open anyway"_qs, u"Cancel"_qs}));
      QCOMPARE(box.defaultButton, u"Cancel"_qs);
      QCOMPARE(box.informativeText, u"start \uFFFD.txt:1: \"13/01  x\": there is no month 13"_qs);
    }
    // Nothing to ask about.
    QVERIFY(OpenDespiteFindings("start.txt", {}));
    // Read as Shift_JIS: said in the box that asks, or in a box of its own.
    {
      MessageBoxAnswer box(u"Cancel"_qs);
      QVERIFY(!OpenDespiteFindings("start.txt",
                                   HolidaysFile{{}, findings, HolidaysEncoding::ShiftJis}));
      QCOMPARE(box.informativeText.split(u'\n').front(),
               u"start.txt: read as Shift_JIS (CP932)"_qs);
    }
    // With no findings there is nothing to decide: the box has only to be acknowledged, and the
    // start goes on, so the result is true.
    MessageBoxAnswer told(u"OK"_qs);
    QVERIFY(OpenDespiteFindings("start.txt", HolidaysFile{{}, {}, HolidaysEncoding::ShiftJis}));
    QVERIFY(told.asked);
    QCOMPARE(told.text, u"\"start.txt\" is not UTF-8 text: it was read as Shift_JIS (CP932)."_qs);
  }

  // A file as Japanese Windows programs save it loads as its UTF-8 twin does, and the window
  // says how it was read: in a box of its own, or in the findings box ahead of the findings. So
  // does Latin-1 that happens to read as Shift_JIS, its names misread for the user to see. A save
  // writes UTF-8 whatever was loaded.
  void aShiftJisFileLoadsAsItsUtf8TwinAndSaysSo_data() {
    QTest::addColumn<QByteArray>("shiftJis");
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<QString>("finding");
    // The second byte of ソ is 0x5C, the ASCII backslash, so a reader that looked at single bytes
    // would damage it. The row also covers CRLF and the one blank with a star.
    QTest::newRow("Shift_JIS")
        << QByteArray("01/01 *\x8C\xB3\x93\xFA\r\n03/02  \x83\x5C\x81\x5B\x83\x58 \x81\x60\r\n")
        << u"01/01 *元日\n03/02  ソース ～\n"_qs.toUtf8() << QString();
    QTest::newRow("with a finding")
        << QByteArray("12/24  \x83\x43\x83\x75\n02/30  \x83\x81\x83\x82\n")
        << u"12/24  イブ\n02/30  メモ\n"_qs.toUtf8()
        << u"mine.txt:2: \"02/30  メモ\": February has no day 30"_qs;
    // 0xEA takes the t after it as its second byte, so the four letters come out as three
    // characters. Nothing in the bytes shows the mistake, which is why the box that names the
    // encoding matters.
    QTest::newRow("Latin-1 that reads")
        << QByteArray("03/02  F\xEAte\n") << u"03/02  F黎e\n"_qs.toUtf8() << QString();
  }
  void aShiftJisFileLoadsAsItsUtf8TwinAndSaysSo() {
    QFETCH(QByteArray, shiftJis);
    QFETCH(QByteArray, utf8);
    QFETCH(QString, finding);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"mine.txt"_qs);
    const QString twin = folder.filePath(u"twin.txt"_qs);
    WriteFile(path, shiftJis);
    WriteFile(twin, utf8);
    Form1 fromTwin(March2001);
    {
      // This answer ends with the block, before the one for the other window is set up. The UTF-8
      // twin brings up a box only when it has a finding.
      MessageBoxAnswer box(u"&Load anyway"_qs);
      QVERIFY(fromTwin.LoadHolidaysFile(twin));
      QCOMPARE(box.asked, !finding.isEmpty());
    }
    Form1 form(March2001);
    // Which button closes the box depends on the row: with a finding the encoding is told in the
    // box that asks, without one in a box that has only OK.
    MessageBoxAnswer box(finding.isEmpty() ? u"OK"_qs : u"&Load anyway"_qs);
    QVERIFY(form.LoadHolidaysFile(path));
    QVERIFY(box.asked);
    if (finding.isEmpty()) {
      QCOMPARE(box.text,
               u"\"%1\" is not UTF-8 text: it was read as Shift_JIS (CP932)."_qs.arg(path));
      QCOMPARE(box.buttons, QStringList{u"OK"_qs});
    } else {
      QCOMPARE(box.informativeText.split(u'\n'),
               (QStringList{u"mine.txt: read as Shift_JIS (CP932)"_qs, finding}));
    }
    QCOMPARE(Items(*form.List1), Items(*fromTwin.List1));

    ChosenPath saved(folder.filePath(u"saved.txt"_qs));
    saved.Into(form);
    form.SaveHolidays();
    // SavedLines decodes as UTF-8, so this matches only if the save did not go back to the
    // encoding of the loaded file.
    QCOMPARE(SavedLines(saved.path), Items(*fromTwin.List1));
  }

  void failedLoadSaysWhyAndKeepsTheList_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no such file") << "missing"
                                  << "cannot open";
    QTest::newRow("a folder") << "folder"
                              << "cannot read";
    QTest::newRow("neither UTF-8 nor Shift_JIS") << "latin-1"
                                                 << "is neither UTF-8 nor Shift_JIS (CP932) text";
    QTest::newRow("past the bound") << "17 MiB"
                                    << "is larger than 16 MiB";
    QTest::newRow("endless") << "/dev/zero"
                             << "is larger than 16 MiB";
  }
  void failedLoadSaysWhyAndKeepsTheList() {
    QFETCH(QString, how);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    QString path = folder.filePath(u"holidays.txt"_qs);
    if (how == u"folder"_qs) path = folder.path();
    // 0xEB and the l after it are neither UTF-8 nor a Shift_JIS character, unlike the pair in the
    // Latin-1 row of the test above.
    if (how == u"latin-1"_qs) WriteFile(path, "12/24  No\xEBl\n");
    // 17 << 20 is 17,825,792 bytes, above the bound of 16,777,216. They are all line ends, which
    // in a smaller file would load as no holidays, so only the size can be the reason for
    // refusing.
    if (how == u"17 MiB"_qs) WriteFile(path, QByteArray(17 << 20, '\n'));
    // A device without an end, whose reported size says nothing about how much it yields: the
    // bound has to be kept while reading, or the load would never return.
    if (how == u"/dev/zero"_qs) path = how;
    Form1 form(March2001);
    const QStringList before = Items(*form.List1);
    ChosenPath chosen(path);
    chosen.Into(form);
    MessageBoxes boxes;
    form.LoadHolidays();
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.front().contains(reason), qPrintable(boxes.texts.front()));
    QVERIFY(boxes.texts.front().contains(path));
    QCOMPARE(Items(*form.List1), before);
  }

  void cancelledDialogsDoNothing() {
    QTemporaryDir folder;
    Form1 form(March2001);
    const QStringList before = Items(*form.List1);
    ChosenPath chosen{QString()};
    chosen.Into(form);
    MessageBoxes boxes;
    form.SaveHolidays();
    form.LoadHolidays();
    // Both commands did ask for a path; with an empty one they stop there, without writing,
    // loading or showing a message.
    QCOMPARE(chosen.purposes.size(), 2u);
    QVERIFY(boxes.texts.isEmpty());
    QCOMPARE(Items(*form.List1), before);
  }

  // What the window saves, it and calsheet-render's reader read back as the same entries, and a
  // file that the reader takes comes back from the window as the same entries up to order.
  void roundTrip() {
    QTemporaryDir folder;
    Form1 editing(March2001, NationalTable::Law);
    for (const QString& entry : Unusual) {
      const auto cut = entry.indexOf(u"  "_qs);
      Custom(editing, entry.left(2), entry.mid(3, 2), entry.mid(cut + 2));
    }
    ChosenPath saved(folder.filePath(u"first.txt"_qs));
    saved.Into(editing);
    editing.SaveHolidays();

    // ReadHolidaysFile takes the path as bytes in the file system's encoding, so the QString is
    // converted by encodeName. The result is either a file or something else, and std::get would
    // throw on the latter, hence the check first.
    auto read = ReadHolidaysFile(QFile::encodeName(saved.path).toStdString(), NationalTable::Law);
    QVERIFY(std::holds_alternative<HolidaysFile>(read));
    QStringList readByTheTool;
    for (const HolidayEntry& entry : std::get<HolidaysFile>(read).entries) {
      readByTheTool.append(Q(entry));
    }
    // Not sorted before comparing: the reader keeps the order of the lines, which is the order of
    // the list that was saved.
    QCOMPARE(readByTheTool, Items(*editing.List1));

    Form1 started(March2001, NationalTable::Law, std::get<HolidaysFile>(read).entries);
    QCOMPARE(Items(*started.List1), Items(*editing.List1));
    Form1 loading(March2001, NationalTable::Law);
    QVERIFY(loading.LoadHolidaysFile(saved.path));
    QCOMPARE(Items(*loading.List1), Items(*editing.List1));

    // The other way: a file in the tool's order, CRLF and all.
    const QString theirs = folder.filePath(u"theirs.txt"_qs);
    // The lines are deliberately out of order and end in CRLF. Loading sorts them, so the entries
    // read back from the second save are compared after sorting both sides.
    WriteFile(theirs, "12/31  z\r\n01/02  a\r\n07/3MO*\xE6\xB5\xB7\xE3\x81\xAE\xE6\x97\xA5\r\n");
    QVERIFY(loading.LoadHolidaysFile(theirs));
    ChosenPath again(folder.filePath(u"second.txt"_qs));
    again.Into(loading);
    loading.SaveHolidays();
    auto back = ReadHolidaysFile(QFile::encodeName(again.path).toStdString(), NationalTable::Law);
    QVERIFY(std::holds_alternative<HolidaysFile>(back));
    QStringList entries;
    for (const HolidayEntry& entry : std::get<HolidaysFile>(back).entries) {
      entries.append(Q(entry));
    }
    QCOMPARE(Sorted(entries), Sorted({u"12/31  z"_qs, u"01/02  a"_qs, u"07/3MO*海の日"_qs}));
  }

  // One-off days go out with Ctrl+S as the list shows them and come back with Ctrl+O, under the
  // law with a name the law knows too, and draw their own year's sheet alone.
  void oneOffDaysRoundTripThroughCtrlSAndCtrlO() {
    QTemporaryDir folder;
    const QString path = folder.filePath(u"one-off.txt"_qs);
    Form1 editing(March2001, NationalTable::Law);
    editing.show();
    // Key shortcuts only reach a window that is active, so the test waits for that before sending
    // any.
    QVERIFY(QTest::qWaitForWindowActive(&editing));
    for (const auto& [year, day, comment] :
         {std::tuple{u"2027"_qs, u"06"_qs, u"company"_qs}, std::tuple{u"2027"_qs, u"09"_qs, u""_qs},
          std::tuple{u"2026"_qs, u"07"_qs, u"last year's"_qs}}) {
      // Custom fills in the month, day and comment but not the year, so Text6 is set before each
      // call.
      editing.Text6->SetText(year.toStdU16String());
      Custom(editing, u"05"_qs, day, comment);
    }
    ChosenPath chosen(path);
    chosen.Into(editing);
    QTest::keyClick(editing.Text6, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(SavedLines(path), Items(*editing.List1));
    QVERIFY(SavedLines(path).contains(u"2027/05/09  "_qs));

    // Added behind the window's back, after the list was compared with the file. The day carries a
    // name the law has too, and the load must take it without a finding or a question.
    WriteFile(path, FileBytes(path) +
                        "2027/05/10 *\xE3\x81\x93\xE3\x81\xA9\xE3\x82\x82\xE3\x81\xAE"
                        "\xE6\x97\xA5\n");
    Form1 loading(March2001, NationalTable::Law);
    loading.show();
    QVERIFY(QTest::qWaitForWindowActive(&loading));
    chosen.Into(loading);
    MessageBoxes boxes;
    QTest::keyClick(loading.List1, Qt::Key_O, Qt::ControlModifier);
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(u'\n')));
    QCOMPARE(Items(*loading.List1), Sorted(Items(*editing.List1) << u"2027/05/10 *こどもの日"_qs));

    // 2027's one-offs mark as entries of every year would in 2027 (the 9th is a Sunday, not
    // moved to the 10th, which is marked by its own); 2026's 7th is not marked.
    std::vector<HolidayEntry> sameDays = SortedNationalEntries(NationalTable::Law);
    // Only the days matter here: the comments "a" and "b" differ from the loaded ones, yet the
    // pictures must be equal, as the sheet marks days and does not show their names.
    for (const char16_t* entry : {u"05/06  a", u"05/10  b"}) sameDays.emplace_back(entry);
    loading.Text1->SetText(u"2027");
    loading.Text2->SetText(u"05");
    loading.Command4_Click();
    InitDigitFont();
    SheetCanvas canvas(loading.Canvas().BackgroundColour());
    DrawSheet(canvas, SheetOptions{}, u"2027", u"05", sameDays, NationalTable::Law);
    QCOMPARE(Shown(loading), CanvasImage(canvas));
  }

  void shortcutsWorkWindowWide_data() {
    QTest::addColumn<QString>("focus");
    // The rows hold object names, by which findChild picks the widget that gets the focus.
    QTest::newRow("picture") << "Picture1";
    QTest::newRow("year box") << "Text1";
    QTest::newRow("comment box") << "Text5";
    QTest::newRow("holiday list") << "List1";
    QTest::newRow("national list") << "List2";
    QTest::newRow("button") << "Command7";
  }
  void shortcutsWorkWindowWide() {
    QFETCH(QString, focus);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"holidays.txt"_qs);
    Form1 form(March2001);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* focused = form.findChild<QWidget*>(focus);
    focused->setFocus();
    ChosenPath chosen(path);
    chosen.Into(form);
    // The key goes to the focused widget itself. Text boxes and lists handle keys of their own, so
    // each row shows that this kind of widget doesn't swallow the shortcut.
    QTest::keyClick(focused, Qt::Key_S, Qt::ControlModifier);
    // The whole list is compared, so a shortcut that fired twice would fail as well as one that
    // did not fire.
    QCOMPARE(chosen.purposes, std::vector{HolidaysFileDialog::Save});
    QVERIFY(QFile::exists(path));
    WriteFile(path, "05/05  only this\n");
    QTest::keyClick(focused, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(chosen.purposes, (std::vector{HolidaysFileDialog::Save, HolidaysFileDialog::Load}));
    QCOMPARE(Items(*form.List1), QStringList{u"05/05  only this"_qs});
  }

  void accessKeysStayTheirButtons() {
    // Alt+S is "In&sert" and Alt+O the comment box, not saving or loading.
    Form1 form(March2001);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    ChosenPath chosen(u"unused"_qs);
    chosen.Into(form);
    QSignalSpy inserts(form.Command8, &QPushButton::clicked);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    // A button triggered by its access key is clicked with a short animation, so the signal comes
    // a little later and has to be waited for.
    QTRY_COMPARE(inserts.count(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), form.Text5);
    QVERIFY(chosen.purposes.empty());
  }

  void listsContextMenuSavesAndLoads() {
    QTemporaryDir folder;
    const QString path = folder.filePath(u"holidays.txt"_qs);
    WriteFile(path, "06/06  from the menu\n");
    Form1 form(March2001);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    ChosenPath chosen(path);
    chosen.Into(form);

    QStringList offered;
    // The menu may hold up the code that opens it, so what to do with it is arranged before the
    // event is sent. The handler notes the items first and then picks the last one, Load Holidays,
    // whose effect is checked at the end.
    AnswerWhenShown<QMenu> pick([&](QMenu& menu) {
      for (QAction* action : menu.actions()) {
        if (action->isSeparator())
          offered.append(u"-"_qs);
        else
          offered.append(action->text() + u'\t' + action->shortcut().toString());
      }
      // As a click on its last item.
      menu.setActiveAction(menu.actions().back());
      QTest::keyClick(&menu, Qt::Key_Return);
    });
    const QPoint at = form.List1->viewport()->rect().center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, form.List1->viewport()->mapToGlobal(at));
    // Sent to the viewport, since that is the part of a scrolling list that receives the mouse.
    // The event carries the same point twice, in the viewport's coordinates and in the screen's.
    QApplication::sendEvent(form.List1->viewport(), &click);
    QTRY_VERIFY(pick.Answered());
    QCOMPARE(offered,
             (QStringList{u"Delete\tDel"_qs, u"Back to the national holidays\t"_qs, u"-"_qs,
                          u"Save Holidays...\tCtrl+S"_qs, u"Load Holidays...\tCtrl+O"_qs}));
    QTRY_COMPARE(Items(*form.List1), QStringList{u"06/06  from the menu"_qs});
    QCOMPARE(chosen.purposes, std::vector{HolidaysFileDialog::Load});
  }

  void saveDialogSuggestsHolidaysTxt() {
    QTemporaryDir folder;
    Form1 form(March2001);
    const QString wanted = folder.filePath(u"kept.txt"_qs);
    QString suggested;
    // Starts as the opposite of what is expected, so the check fails if the handler never sets it.
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    AnswerWhenShown<QFileDialog> answer([&](QFileDialog& dialog) {
      suggested = dialog.selectedFiles().value(0);
      mode = dialog.acceptMode();
      dialog.selectFile(wanted);
      // Its own accept, which checks the name as the dialog's button does.
      static_cast<QDialog&>(dialog).accept();
    });
    const QString path = AskForHolidaysFile(form, HolidaysFileDialog::Save, folder.path());
    QVERIFY(answer.Answered());
    QCOMPARE(mode, QFileDialog::AcceptSave);
    QCOMPARE(suggested, folder.filePath(u"holidays.txt"_qs));
    QCOMPARE(path, wanted);
  }

  // A name typed without a "." is saved with .txt, which Ctrl+O's first filter shows; a name
  // with one is kept.
  void saveDialogAddsTxtToANameWithoutADot_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::newRow("no dot") << u"myhol"_qs << u"myhol.txt"_qs;
    QTest::newRow("another suffix") << u"myhol.csv"_qs << u"myhol.csv"_qs;
    QTest::newRow("a dot inside") << u"my.hol"_qs << u"my.hol"_qs;
    QTest::newRow("txt already") << u"myhol.txt"_qs << u"myhol.txt"_qs;
  }
  void saveDialogAddsTxtToANameWithoutADot() {
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QTemporaryDir folder;
    Form1 form(March2001);
    AnswerWhenShown<QFileDialog> answer([&](QFileDialog& dialog) {
      // The object name of the line edit in Qt's own file dialog. Typing there and pressing Return
      // takes the path a user takes, so a suffix added on accepting is part of the test.
      auto* name = dialog.findChild<QLineEdit*>(u"fileNameEdit"_qs);
      QVERIFY(name != nullptr);
      name->selectAll();
      QTest::keyClicks(name, typed);
      QTest::keyClick(name, Qt::Key_Return);
    });
    QCOMPARE(AskForHolidaysFile(form, HolidaysFileDialog::Save, folder.path()),
             folder.filePath(saved));
    QVERIFY(answer.Answered());
  }

  // The dialogs tell files by their names, never by reading them: a read of some files never
  // returns (/proc/kmsg as root), and would hang the dialog and the window with it.
  void dialogsTellFilesByTheirNamesOnly() {
    QTemporaryDir folder;
    // Name and content disagree in both files: PDF content under a name without a suffix, and
    // plain text under a .png name. The type shown therefore tells which of the two was looked at.
    WriteFile(folder.filePath(u"notes"_qs), "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n");
    WriteFile(folder.filePath(u"picture.png"_qs), "plain text\n");
    const QMimeDatabase mimeTypes;
    const QString png = mimeTypes.mimeTypeForName(u"image/png"_qs).comment();
    const QString pdf = mimeTypes.mimeTypeForName(u"application/pdf"_qs).comment();
    // What reading the content would say.
    QCOMPARE(mimeTypes.mimeTypeForFile(folder.filePath(u"notes"_qs)).comment(), pdf);
    Form1 form(March2001);
    for (const HolidaysFileDialog purpose : {HolidaysFileDialog::Save, HolidaysFileDialog::Load}) {
      QString notes;
      QString picture;
      AnswerWhenShown<QFileDialog> answer([&](QFileDialog& dialog) {
        dialog.selectNameFilter(u"All files (*)"_qs);
        // If the dialog had no such model, both texts would stay empty and the comparison with the
        // PNG description would fail, so the test can't pass without having looked.
        if (auto* model = dialog.findChild<QFileSystemModel*>()) {
          const auto typeOf = [model, &folder](const QString& name) {
            return model->type(model->index(folder.filePath(name)));
          };
          (void)QTest::qWaitFor([&] {
            notes = typeOf(u"notes"_qs);
            picture = typeOf(u"picture.png"_qs);
            return !notes.isEmpty() && !picture.isEmpty();
          });
        }
        dialog.reject();
      });
      AskForHolidaysFile(form, purpose, folder.path());
      QVERIFY(answer.Answered());
      // Only the PDF description is ruled out; what else the dialog calls a file without a suffix
      // is left open.
      QVERIFY2(notes != pdf, qPrintable(notes));
      QCOMPARE(picture, png);
    }
  }

  // A save that failed leaves the dialogs where the last one that worked was: the next Ctrl+S
  // opens at once in a folder that can be read and written, not in /proc.
  void aFailedSaveDoesNotMoveTheDialogs() {
    QTemporaryDir folder;
    Form1 form(March2001);
    QStringList openedIn;
    // ChooseHolidaysFile is not replaced in this test, so the form opens its real dialog. Each
    // call notes the folder the dialog opened in, then accepts the given path.
    const auto saveAs = [&](const QString& path) {
      AnswerWhenShown<QFileDialog> answer([&](QFileDialog& dialog) {
        openedIn.append(dialog.directory().absolutePath());
        dialog.selectFile(path);
        // QFileDialog's own accept is protected. Called through QDialog, where it is public and
        // virtual, it still runs.
        static_cast<QDialog&>(dialog).accept();
      });
      MessageBoxes boxes;
      form.SaveHolidays();
      // The message boxes of the save, or -1 when no dialog was seen.
      return answer.Answered() ? boxes.texts.size() : qsizetype(-1);
    };
    QCOMPARE(saveAs(folder.filePath(u"first.txt"_qs)), 0);
    QCOMPARE(saveAs(u"/proc/holidays.txt"_qs), 1);
    QCOMPARE(saveAs(folder.filePath(u"nowhere/holidays.txt"_qs)), 1);
    QCOMPARE(saveAs(folder.filePath(u"again.txt"_qs)), 0);
    // The temporary folder may be reached through a symbolic link, so its canonical path is used
    // for comparing.
    const QString here = QFileInfo(folder.path()).canonicalFilePath();
    // The first folder is left out, as no save of this test came before it. The other three follow
    // a save that worked and two that failed, and all must be the folder of the one that worked.
    QCOMPARE(openedIn.mid(1), (QStringList{here, here, here}));
    QVERIFY(QFile::exists(folder.filePath(u"again.txt"_qs)));
  }

  void loadDialogOpensAnExistingFileOrNothing() {
    QTemporaryDir folder;
    const QString existing = folder.filePath(u"mine.txt"_qs);
    WriteFile(existing, "01/01  x\n");
    Form1 form(March2001);
    QFileDialog::AcceptMode mode = QFileDialog::AcceptSave;
    AnswerWhenShown<QFileDialog> answer([&](QFileDialog& dialog) {
      mode = dialog.acceptMode();
      dialog.selectFile(existing);
      static_cast<QDialog&>(dialog).accept();
    });
    QCOMPARE(AskForHolidaysFile(form, HolidaysFileDialog::Load, folder.path()), existing);
    QCOMPARE(mode, QFileDialog::AcceptOpen);

    // A rejected dialog gives an empty path, which the form takes as nothing chosen.
    AnswerWhenShown<QFileDialog> cancel([](QFileDialog& dialog) { dialog.reject(); });
    QCOMPARE(AskForHolidaysFile(form, HolidaysFileDialog::Load, folder.path()), QString());
  }
};

// Makes a main with the QApplication that windows and dialogs need. The moc file is included after
// it because a class with Q_OBJECT defined in a source file needs its generated code in that same
// file.
QTEST_MAIN(HolidaysFileTest)
#include "holidays_file_test.moc"
