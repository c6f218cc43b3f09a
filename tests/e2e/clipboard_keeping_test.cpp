// The copied sheet outlives the window on X11: handed to a clipboard manager that saves it, or
// served by the windowless process until another program takes the clipboard.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "tests/e2e/calsheet_window.h"
#include "tests/e2e/sheet_pictures.h"

namespace calsheet::e2e {
namespace {

// Longer than the program waits for a clipboard manager's answer, with room for sanitizers.
constexpr auto BeyondThePatience = std::chrono::seconds(1);

class ClipboardKeepingTest : public CalsheetWindowTest {
 protected:
  // The test's clipboard manager (save, refuse or silent) owns CLIPBOARD_MANAGER.
  void StartClipboardManager(const std::string& mode) {
    manager_ = Child({E2E_CLIPBOARD_MANAGER, mode, ScratchFolder().string()},
                     ProgramEnvironment(desktop_->ClientEnvironment()));
    if (!WaitUntil([&] {
          return SelectionOwner(desktop_->Display(), "CLIPBOARD_MANAGER") != 0 || manager_.Ended();
        }) ||
        manager_.Ended()) {
      throw HarnessError("the clipboard manager did not start");
    }
  }

  // How often a program asked the manager to save the clipboard.
  std::size_t SaveRequests() const {
    const std::string requests = FileText(Scratch("requests"));
    return static_cast<std::size_t>(std::count(requests.begin(), requests.end(), '\n'));
  }

  RgbImage StartAndCopy() {
    StartCalsheet();
    const RgbImage sheet =
        ExpectedSheet(windowColour_, std::nullopt, startYear_, startMonth_, NationalEntries());
    EXPECT_TRUE(SamePicture(CopyFromWindow().png, sheet));
    return sheet;
  }

  void TearDown() override {
    manager_.Kill();
    CalsheetWindowTest::TearDown();
  }

  Child manager_;
};

struct KeepCase {
  const char* name;
  const char* manager;  // the clipboard manager's mode, or none
  std::function<void(const Desktop&, WindowId)> close;
};

void PrintTo(const KeepCase& keepCase, std::ostream* out) {
  *out << keepCase.name;
}

class KeepTest : public ClipboardKeepingTest, public ::testing::WithParamInterface<KeepCase> {};

TEST_P(KeepTest, ServesTheCopyWithoutAWindowUntilAnotherProgramTakesTheClipboard) {
  if (GetParam().manager != nullptr) StartClipboardManager(GetParam().manager);
  const RgbImage sheet = StartAndCopy();

  GetParam().close(*desktop_, window_);
  EXPECT_TRUE(WindowCloses());
  ASSERT_TRUE(LeavesTheWindowsProcessServing());
  EXPECT_FALSE(windowProcess_.WaitForEnd(BeyondThePatience))
      << "the window's process ended, taking the copy along";
  const Copied copied = ClipboardPictures();
  EXPECT_TRUE(SamePicture(copied.bmp, sheet)) << "image/bmp";
  EXPECT_TRUE(SamePicture(copied.png, sheet)) << "image/png";

  const Child other = TakeClipboard();
  EXPECT_TRUE(EndsNormally(windowProcess_));
  // Asked once while the window closed; Qt must not ask again as it is torn down.
  if (GetParam().manager != nullptr) {
    EXPECT_EQ(SaveRequests(), 1u);
  }
}

void Press(const Desktop& desktop, const std::string& key) {
  desktop.Keys({key});
}

const KeepCase KeepCases[] = {
    {"NoManagerEscape", nullptr, [](const Desktop& d, WindowId) { Press(d, "Escape"); }},
    {"NoManagerCloseBox", nullptr,
     [](const Desktop& d, WindowId window) { RequestClose(d.Display(), window); }},
    {"ManagerThatNeverAnswers", "silent", [](const Desktop& d, WindowId) { Press(d, "Escape"); }},
    {"ManagerThatRefuses", "refuse", [](const Desktop& d, WindowId) { Press(d, "Escape"); }},
};

INSTANTIATE_TEST_SUITE_P(Closed, KeepTest, ::testing::ValuesIn(KeepCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ClipboardKeepingTest, HandsTheCopyToAClipboardManagerAndEnds) {
  StartClipboardManager("save");
  const RgbImage sheet = StartAndCopy();
  desktop_->Keys({"Escape"});
  EXPECT_TRUE(EndsNormally());
  EXPECT_EQ(SaveRequests(), 1u);
  // What the manager fetched while the program waited for its answer.
  const auto png = Decoded(FileText(Scratch("saved-image-png")), "PNG");
  const auto bmp = Decoded(FileText(Scratch("saved-image-bmp")), "BMP");
  ASSERT_TRUE(png && bmp) << "the manager saved no picture";
  EXPECT_TRUE(SamePicture(*png, sheet)) << "image/png";
  EXPECT_TRUE(SamePicture(*bmp, sheet)) << "image/bmp";
}

TEST_F(ClipboardKeepingTest, EndsAtOnceWhenAnotherProgramHasTakenTheClipboard) {
  StartAndCopy();
  const Child other = TakeClipboard();
  desktop_->Keys({"Escape"});
  EXPECT_TRUE(EndsNormally());
}

TEST_F(ClipboardKeepingTest, EndsWithTheSession) {
  StartAndCopy();
  desktop_->Keys({"Escape"});
  ASSERT_TRUE(WindowCloses());
  ASSERT_TRUE(LeavesTheWindowsProcessServing());
  // The display goes away as at the end of a session; how the program ends then is Qt's affair.
  desktop_.reset();
  server_.reset();
  EXPECT_TRUE(windowProcess_.WaitForEnd(Patience)) << "calsheet outlived its display";
}

TEST_F(ClipboardKeepingTest, WithoutACopyEndsAtOnceEvenWithTextSelected) {
  // Text selected in a text box is the X11 primary selection, which Qt too would hand to the
  // manager, waiting 5 s for an answer that this one never gives.
  StartClipboardManager("silent");
  StartCalsheet();
  desktop_->Keys({"alt+y", "Home", "shift+End"});
  ASSERT_TRUE(WaitUntil([&] { return SelectionOwner(desktop_->Display(), "PRIMARY") != 0; }))
      << "the selected text is not the primary selection";
  desktop_->Keys({"Escape"});
  EXPECT_TRUE(EndsNormally());
  EXPECT_EQ(SaveRequests(), 0u) << "a clipboard manager was asked to save the selected text";
}

TEST_F(ClipboardKeepingTest, GivesTheCopyUpWhenItsTimeIsOver) {
  // The program's own ending with a lifetime of a test's length; the manager never answers, so
  // that the lifetime is what ends it.
  StartClipboardManager("silent");
  StartProcess(desktop_->ClientEnvironment(), {E2E_KEEPER_PROBE, "1500"});
  std::vector<WindowId> windows;
  ASSERT_TRUE(
      WaitUntil([&] { return !(windows = desktop_->FindWindows("^keeper probe$")).empty(); }));
  desktop_->Focus(windows.front());
  desktop_->Keys({"c"});
  ASSERT_TRUE(WaitUntil([&] { return SaveRequests() == 1; })) << "the probe asked no manager";
  EXPECT_TRUE(EndsNormally());
  EXPECT_EQ(SelectionOwner(desktop_->Display(), "CLIPBOARD"), 0u) << "the copy was not given up";
  EXPECT_EQ(SaveRequests(), 1u);
}

}  // namespace
}  // namespace calsheet::e2e
