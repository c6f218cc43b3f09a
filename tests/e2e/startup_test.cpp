// Startup and the ways the program ends.

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/e2e/calsheet_window.h"
#include "tests/e2e/sheet_pictures.h"

namespace calsheet::e2e {
namespace {

using StartupTest = CalsheetWindowTest;

TEST_F(StartupTest, ShowsTodaysMonthAndCopiesItBeforeAnyPaste) {
  StartCalsheet();
  EXPECT_EQ(WindowSize(desktop_->Display(), window_), (Size{423, 280}));

  const RgbImage sheet =
      ExpectedSheet(windowColour_, std::nullopt, startYear_, startMonth_, NationalEntries());
  EXPECT_TRUE(PictureBoxShows(sheet));
  const Copied copied = CopyFromWindow();
  EXPECT_TRUE(SamePicture(copied.bmp, sheet)) << "image/bmp";
  EXPECT_TRUE(SamePicture(copied.png, sheet)) << "image/png";

  // No clipboard manager runs here: the window closes at once, and its process stays to serve
  // the copy until another program takes the clipboard over.
  desktop_->Keys({"alt+q"});
  EXPECT_TRUE(WindowCloses());
  ASSERT_TRUE(LeavesTheWindowsProcessServing());
  EXPECT_TRUE(SamePicture(ClipboardPictures().png, sheet));
  const Child other = TakeClipboard();
  EXPECT_TRUE(EndsNormally(windowProcess_));
}

TEST_F(StartupTest, CarriesTheInstalledIconAndFixedSizeHints) {
  StartCalsheet();
  const std::vector<Icon> icons = WindowIcons(desktop_->Display(), window_);
  std::vector<std::int32_t> sizes;
  for (const Icon& icon : icons) {
    sizes.push_back(icon.width);
    const std::string size = std::to_string(icon.width);
    const QImage installed = QImage(QString::fromStdString(std::string(CALSHEET_ICON_FOLDER) + "/" +
                                                           size + "x" + size + "/" +
                                                           CALSHEET_DESKTOP_ID ".png"))
                                 .convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(installed.size(), QSize(icon.width, icon.height)) << "no icon installed in " << size;
    std::size_t differing = 0;
    for (int y = 0; y < icon.height; ++y) {
      for (int x = 0; x < icon.width; ++x) {
        differing += icon.argb[static_cast<std::size_t>(y * icon.width + x)] != installed.pixel(x, y);
      }
    }
    EXPECT_EQ(differing, 0u) << "the window's icon of " << size << " is not the installed one";
  }
  std::sort(sizes.begin(), sizes.end());
  EXPECT_EQ(sizes, (std::vector<std::int32_t>{16, 22, 24, 32, 48, 64, 128, 256}))
      << "title bars, task bars and switchers want every size the theme holds";

  const SizeHints hints = WindowSizeHints(desktop_->Display(), window_);
  EXPECT_EQ(hints.minimum, (Size{423, 280}));
  EXPECT_EQ(hints.maximum, (Size{423, 280}));
}

struct EndCase {
  const char* name;
  std::function<void(const Desktop&, WindowId)> end;
};

void PrintTo(const EndCase& endCase, std::ostream* out) {
  *out << endCase.name;
}

class EndTest : public CalsheetWindowTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndTest, EndsTheProcessWithStatusZero) {
  StartCalsheet();
  GetParam().end(*desktop_, window_);
  EXPECT_TRUE(EndsNormally());
}

void Press(const Desktop& desktop, std::initializer_list<std::string> keys) {
  desktop.Keys(keys);
}

// Esc is the cancel button's key wherever the focus is, as long as the control leaves it alone.
const EndCase EndCases[] = {
    {"Escape", [](const Desktop& d, WindowId) { Press(d, {"Escape"}); }},
    {"EscapeInYearBox",
     [](const Desktop& d, WindowId) {
       Press(d, {"alt+y", "Escape"});
     }},
    {"EscapeInHolidayList",
     [](const Desktop& d, WindowId) {
       Press(d, {"alt+h", "Escape"});
     }},
    {"QuitAccessKey", [](const Desktop& d, WindowId) { Press(d, {"alt+q"}); }},
    {"CloseBox", [](const Desktop& d, WindowId window) { RequestClose(d.Display(), window); }},
};

INSTANTIATE_TEST_SUITE_P(Ways, EndTest, ::testing::ValuesIn(EndCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace calsheet::e2e
