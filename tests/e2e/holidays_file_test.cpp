// The holidays in effect kept in files through the real window: started with --holidays, saved
// with Ctrl+S, loaded with Ctrl+O and dropped from another program; the files are those that
// calsheet-render reads and prints.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "calendar/text_encoding.h"
#include "tests/e2e/calsheet_window.h"
#include "tests/e2e/sheet_pictures.h"

namespace calsheet::e2e {
namespace {

std::string Hex(Rgb colour) {
  char text[8];
  std::snprintf(text, sizeof text, "%02X%02X%02X", colour.r, colour.g, colour.b);
  return text;
}

class HolidaysFileTest : public CalsheetWindowTest {
 protected:
  ToolResult Render(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), CALSHEET_RENDER_BINARY);
    return RunTool(arguments, {"PATH=/usr/bin:/bin", "LC_ALL=C.UTF-8"});
  }

  // Answers the file dialog that a shortcut opened as a user does: types the whole path over
  // what the name box holds and presses Enter. Returns once the dialog is gone and the window
  // has the keyboard again.
  void AnswerFileDialog(const std::string& title, const std::filesystem::path& path) {
    std::vector<WindowId> dialogs;
    if (!WaitUntil([&] { return !(dialogs = desktop_->FindWindows("^" + title + "$")).empty(); })) {
      throw HarnessError("no dialog \"" + title + "\" appeared");
    }
    desktop_->Focus(dialogs.front());
    desktop_->Keys({"ctrl+a"});
    desktop_->Type(path.string());
    // The name box may offer completions of what was typed; Enter then first closes that list.
    const auto closed = [&] { return desktop_->FindWindows("^" + title + "$").empty(); };
    for (int press = 0; press < 3 && !closed(); ++press) {
      desktop_->Keys({"Return"});
      if (WaitUntil(closed, std::chrono::seconds(2))) break;
    }
    if (!closed()) throw HarnessError("the dialog \"" + title + "\" stayed open");
    desktop_->Focus(window_);
  }

  // Types a month into the boxes and draws it with Alt+E.
  void Draw(const std::string& year, const std::string& month) {
    desktop_->Keys({"alt+y", "ctrl+a"});
    desktop_->Type(year);
    desktop_->Keys({"alt+m", "ctrl+a"});
    desktop_->Type(month);
    desktop_->Keys({"alt+e"});
  }
};

// Days 10 and 20 of every month, so that the month the window starts in has two of them.
const char* const TensAndTwenties =
    "01/10  a\n01/20  b\n02/10  a\n02/20  b\n03/10  a\n03/20  b\n04/10  a\n04/20  b\n"
    "05/10  a\n05/20  b\n06/10  a\n06/20  b\n07/10  a\n07/20  b\n08/10  a\n08/20  b\n"
    "09/10  a\n09/20  b\n10/10  a\n10/20  b\n11/10  a\n11/20  b\n12/10  a\n12/20  b\n";

TEST_F(HolidaysFileTest, StartedWithAFileCopiesWhatTheToolDrawsFromIt) {
  const std::filesystem::path holidays = Scratch("holidays.txt");
  std::ofstream(holidays) << TensAndTwenties;
  StartCalsheet({"--holidays", holidays.string()});
  const Copied copied = CopyFromWindow();

  const std::filesystem::path drawn = Scratch("drawn.png");
  const ToolResult rendered =
      Render({"--year", Utf16ToUtf8(startYear_), "--month", Utf16ToUtf8(startMonth_),
              "--background-colour", Hex(windowColour_), "--holidays", holidays.string(), "-o",
              drawn.string()});
  ASSERT_TRUE(rendered.Succeeded()) << rendered.Describe();
  const auto tool = Decoded(FileText(drawn), "PNG");
  ASSERT_TRUE(tool.has_value());
  EXPECT_TRUE(SamePicture(copied.bmp, *tool)) << "image/bmp";
  EXPECT_TRUE(SamePicture(copied.png, *tool)) << "image/png";
  // The file's holidays, not the national ones.
  EXPECT_FALSE(SamePicture(*tool, ExpectedSheet(windowColour_, std::nullopt, startYear_,
                                                startMonth_, NationalEntries())));
}

TEST_F(HolidaysFileTest, AFileThatCannotBeReadOpensNoWindow) {
  const std::filesystem::path missing = Scratch("missing.txt");
  // With a display to open a window on, and none opened.
  const ToolResult started = RunTool({CALSHEET_BINARY, "--holidays", missing.string()},
                                     ProgramEnvironment(desktop_->ClientEnvironment()));
  ASSERT_TRUE(WIFEXITED(started.status)) << started.Describe();
  EXPECT_EQ(WEXITSTATUS(started.status), 2) << started.Describe();
  EXPECT_EQ(Lines(started.err).size(), 1u) << started.err;
  EXPECT_NE(started.err.find(missing.string()), std::string::npos) << started.err;
  EXPECT_TRUE(desktop_->FindWindows("^[0-9]{4}/[0-9]{2}$").empty());
}

struct SaveCase {
  const char* name;
  std::vector<std::string> national;  // the option, if any
};

class SaveRightAfterStartTest : public HolidaysFileTest,
                                public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveRightAfterStartTest, WritesTheNationalEntriesAsTheToolPrintsThem) {
  StartCalsheet(GetParam().national);
  const std::filesystem::path saved = Scratch("saved.txt");
  desktop_->Keys({"ctrl+s"});
  AnswerFileDialog("Save Holidays", saved);
  ASSERT_TRUE(WaitUntil([&] { return std::filesystem::exists(saved); }));

  std::vector<std::string> print = GetParam().national;
  print.push_back("--print-national");
  const ToolResult printed = Render(print);
  ASSERT_TRUE(printed.Succeeded()) << printed.Describe();
  EXPECT_EQ(FileText(saved), printed.out);
}

const SaveCase SaveCases[] = {
    {"BuiltInTable", {}},
    {"Law", {"--national", "law"}},
};

INSTANTIATE_TEST_SUITE_P(Tables, SaveRightAfterStartTest, ::testing::ValuesIn(SaveCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(HolidaysFileTest, LoadedFileIsDrawnAtTheNextDrawing) {
  const std::filesystem::path holidays = Scratch("mine.txt");
  std::ofstream(holidays) << "05/15  Mine\r\n\r\n05/24  Also mine\r\n";
  StartCalsheet();
  desktop_->Keys({"ctrl+o"});
  AnswerFileDialog("Load Holidays", holidays);
  Draw("2024", "05");
  EXPECT_TRUE(CaptionBecomes("2024/05"));
  const std::vector<HolidayEntry> mine{u"05/15  Mine", u"05/24  Also mine"};
  const RgbImage sheet = ExpectedSheet(windowColour_, std::nullopt, u"2024", u"05", mine);
  EXPECT_TRUE(PictureBoxShows(sheet));
  EXPECT_FALSE(SamePicture(
      sheet, ExpectedSheet(windowColour_, std::nullopt, u"2024", u"05", NationalEntries())));
}

// A file with findings: the box lists them, Load anyway loads the file and Cancel, the default,
// leaves the list as it was.
TEST_F(HolidaysFileTest, FindingsAskLoadAnywayOrCancel) {
  const std::filesystem::path holidays = Scratch("doubtful.txt");
  std::ofstream(holidays) << "05/15  Mine\n02/30  never\n";
  StartCalsheet();
  const std::vector<HolidayEntry> mine{u"05/15  Mine", u"02/30  never"};
  for (const bool anyway : {false, true}) {
    SCOPED_TRACE(anyway ? "Load anyway" : "Cancel");
    desktop_->Keys({"ctrl+o"});
    AnswerFileDialog("Load Holidays", holidays);
    std::vector<WindowId> boxes;
    ASSERT_TRUE(WaitUntil(
        [&] { return !(boxes = desktop_->FindWindows("^Holidays File Findings$")).empty(); }));
    desktop_->Focus(boxes.front());
    // Return takes the default.
    desktop_->Keys({anyway ? "alt+l" : "Return"});
    ASSERT_TRUE(WaitUntil([&] { return desktop_->FindWindows("^Holidays File Findings$").empty(); }));
    desktop_->Focus(window_);
    Draw("2024", "05");
    EXPECT_TRUE(CaptionBecomes("2024/05"));
    EXPECT_TRUE(PictureBoxShows(ExpectedSheet(windowColour_, std::nullopt, u"2024", u"05",
                                              anyway ? mine : NationalEntries())));
  }
}

TEST_F(HolidaysFileTest, DroppedHolidaysFileLoadsDroppedNotesAreRefused) {
  const std::filesystem::path holidays = Scratch("holidays.txt");
  std::ofstream(holidays) << "05/15  Mine\n";
  const std::filesystem::path notes = Scratch("notes.txt");
  std::ofstream(notes) << "2001/03 notes\nbuy milk\n";
  StartCalsheet();
  const RgbImage start =
      ExpectedSheet(windowColour_, std::nullopt, startYear_, startMonth_, NationalEntries());

  EXPECT_EQ(DragOntoThePicture("--file", holidays, true), "copy");
  // Not drawn until the next drawing.
  EXPECT_TRUE(PictureBoxShows(start));
  desktop_->Focus(window_);
  Draw("2024", "05");
  const RgbImage mine =
      ExpectedSheet(windowColour_, std::nullopt, u"2024", u"05", {{u"05/15  Mine"}});
  EXPECT_TRUE(PictureBoxShows(mine));

  // Text, so the drop is taken, and the window says why it loads nothing.
  EXPECT_EQ(DragOntoThePicture("--file", notes, true), "copy");
  std::vector<WindowId> boxes;
  ASSERT_TRUE(
      WaitUntil([&] { return !(boxes = desktop_->FindWindows("^Load Holidays$")).empty(); }));
  desktop_->Focus(boxes.front());
  desktop_->Keys({"Return"});
  ASSERT_TRUE(WaitUntil([&] { return desktop_->FindWindows("^Load Holidays$").empty(); }));
  desktop_->Focus(window_);
  Draw("2024", "05");
  EXPECT_TRUE(PictureBoxShows(mine));
}

}  // namespace
}  // namespace calsheet::e2e
