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
  EXPECT_GE(icons.size(), 3u) << "title bars, task bars and switchers want several sizes";
  const auto large =
      std::find_if(icons.begin(), icons.end(), [](const Icon& icon) { return icon.width == 128; });
  ASSERT_NE(large, icons.end()) << "no icon of 128 x 128 pixels";
  const QImage installed =
      QImage(QStringLiteral(CALSHEET_ICON_FILE)).convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(installed.size(), QSize(128, 128));
  std::size_t differing = 0;
  for (int y = 0; y < 128; ++y) {
    for (int x = 0; x < 128; ++x) {
      differing += large->argb[static_cast<std::size_t>(y) * 128 + x] != installed.pixel(x, y);
    }
  }
  EXPECT_EQ(differing, 0u) << "the window's icon is not the installed one";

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
