#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calendar/date_service.h"
#include "calendar/holiday_fields.h"
#include "calendar/national_table.h"
#include "render/drawing_memory.h"
#include "render/sheet_canvas.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QImage;
class QLabel;
class QPushButton;

namespace calsheet {

class BackgroundBox;
class CanvasView;
class SortedListBox;
class TextBox;

enum class HolidaysFileDialog { Save, Load };

// The program's one window. Its controls are public under their own names, which are also their
// object names, so that the handlers in their own files, tests and scripts reach them alike.
class Form1 final : public QWidget {
 public:
  using DateSource = Date (*)();

  // `today` is read once, by Form_Load, before the window is first shown. `national` decides the
  // entries both lists start with and how entries are read; `holidays`, when given, the entries
  // List1 starts with in place of the national ones; `officialList`, under the law, the
  // government's published list that gives the days of the years it covers.
  explicit Form1(DateSource today = Today, NationalTable national = NationalTable::Table,
                 std::optional<std::vector<HolidayEntry>> holidays = std::nullopt,
                 std::shared_ptr<const law::OfficialList> officialList = nullptr,
                 QWidget* parent = nullptr);

  void Form_Load();
  void DrawFromControls();

  // Sheet commands.
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Command7_Click();
  // Holiday setting panel.
  void Command5_Click();
  void Command6_Click();
  void Command8_Click();
  // The Delete key in List1 and its context menu's Delete: "&Delete", then the entry after the
  // last one removed (or the last entry) is selected and List1 keeps the focus, so that Delete
  // again goes on.
  void DeleteAndSelectNext();
  // "Back to the national holidays" on List1's context menu: List1 becomes a copy of List2, as at
  // start-up, after a question (default No) when the two differ.
  void BackToNationalHolidays();

  // What "GP &Paste" does with the picture it takes, for pictures that arrive in other ways too:
  // the picture becomes the background and is shown bare until the next drawing.
  void TakeBackground(const QImage& picture);

  // Ctrl+S and Ctrl+O, also on List1's context menu: List1's entries into a holidays file, and a
  // holidays file's entries in place of List1's. A file that cannot be written or read, or that
  // marks no day, is named in a message box and changes nothing; the findings on a file's lines
  // are shown in a box that asks whether to load it anyway.
  void SaveHolidays();
  void LoadHolidays();
  bool LoadHolidaysFile(const QString& path);
  // A dropped published list: asks whether to use it from now on and, on Yes, draws with it under
  // the law, switching to the law when the built-in table was in effect. A list with no valid
  // line is refused in a message box, with the lines left out. True when the list was taken.
  bool OfferOfficialList(const QString& path);
  // What a load does with the entries it read, for entries that arrive in other ways too: they
  // replace List1's, blank lines left out, and show at the next drawing.
  void TakeHolidays(std::span<const HolidayEntry> entries);

  // The national list's context menu: List2 gets `table`'s entries and entries are read by it
  // from now on. List1 follows when it held the old List2's entries; otherwise the user is asked
  // whether to replace it (Replace, or Keep its entries). The choice is kept in SettingsFile.
  void SwitchNational(NationalTable table);
  // The settings file the choice is written to, as bytes; none keeps it for this session only.
  std::optional<std::string> SettingsFile;

  // Where Ctrl+S saves and what Ctrl+O loads, asked in a file dialog; empty when the user
  // cancels. Tests put their own answer here.
  std::function<QString(HolidaysFileDialog)> ChooseHolidaysFile;

  const SheetCanvas& Canvas() const { return canvas_; }
  NationalTable National() const { return national_; }
  const std::shared_ptr<const law::OfficialList>& OfficialList() const { return officialList_; }

  CanvasView* Picture1 = nullptr;
  BackgroundBox* Picture2 = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;
  QPushButton* Command3 = nullptr;
  QPushButton* Command4 = nullptr;
  QPushButton* Command5 = nullptr;
  QPushButton* Command6 = nullptr;
  QPushButton* Command7 = nullptr;
  QPushButton* Command8 = nullptr;
  QCheckBox* Check1 = nullptr;
  QCheckBox* Check2 = nullptr;
  QCheckBox* Check3 = nullptr;
  QCheckBox* Check4 = nullptr;
  TextBox* Text1 = nullptr;
  TextBox* Text2 = nullptr;
  TextBox* Text3 = nullptr;
  TextBox* Text4 = nullptr;
  TextBox* Text5 = nullptr;
  // The year of a one-off custom holiday; empty for every year.
  TextBox* Text6 = nullptr;
  SortedListBox* List1 = nullptr;
  SortedListBox* List2 = nullptr;
  QGroupBox* Frame1 = nullptr;
  QGroupBox* Frame2 = nullptr;
  std::array<QLabel*, 8> Label1{};
  QAction* DeleteHolidaysAction = nullptr;
  QAction* NationalHolidaysAction = nullptr;
  QAction* SaveHolidaysAction = nullptr;
  QAction* LoadHolidaysAction = nullptr;
  QAction* LawTableAction = nullptr;
  QAction* BuiltInTableAction = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void ConnectHandlers();
  void AddHolidayListActions();
  void AddHolidaysFileActions();
  void AddNationalChoice();
  // The national table from now on, its entries in List2 and List1 as SwitchNational says.
  void ChangeNational(NationalTable table);
  // Writes these keys to the settings file, every other line of it kept; a failure is named.
  void Remember(std::initializer_list<std::pair<std::string_view, std::string>> settings);
  void CopyNationalHolidays();
  void GreyEntriesThatMarkNoDay();
  void ShowProblem(const QString& title, const QString& text);
  void ShowCanvas();
  // List1's entries read into fields, again only after the list has changed.
  const HolidayFields& HolidaysInEffect();
  void EndProgram();

  DateSource today_;
  NationalTable national_;
  std::optional<std::vector<HolidayEntry>> startHolidays_;
  std::shared_ptr<const law::OfficialList> officialList_;
  // Where the last holidays file was saved or loaded: the dialogs start there.
  QString holidaysFolder_;
  SheetCanvas canvas_;
  HolidayFields holidays_;
  // What drawing remembers for the life of the window: the equinox days stored from drawing to
  // drawing, the law's years drawn.
  DrawingMemory memory_;
  std::uint64_t holidaysRevision_ = 0;
  bool holidaysRead_ = false;
};

}  // namespace calsheet
