// Startup and the ways the program ends.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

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

  // Quitting while it owns the clipboard must not wait for a clipboard manager.
  desktop_->Keys({"alt+q"});
  EXPECT_TRUE(EndsNormally());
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
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace calsheet::e2e
