// The program on Wayland, in a headless sway: drawing, copying and pasting through the keyboard
// and the clipboard, the copy kept after the window closes, and a size that full screen does not
// change.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calendar/numeric_value.h"
#include "tests/e2e/calsheet_window.h"
#include "tests/e2e/sheet_pictures.h"
#include "tests/e2e/terminal_shell.h"
#include "tests/e2e/wayland_session.h"

namespace calsheet::e2e {
namespace {

// What the desktop file name makes the window's application id.
constexpr const char* AppId = "io.github.calsheet.Calsheet";

class WaylandTest : public CalsheetTest {
 protected:
  void SetUp() override {
    CalsheetTest::SetUp();
    session_ = std::make_unique<WaylandSession>(ScratchFolder());
  }

  void TearDown() override {
    StopCalsheet();
    session_.reset();
    if (HasFailure()) std::cerr << "sway wrote:\n" << FileText(Scratch("sway.log")) << '\n';
    CalsheetTest::TearDown();
  }

  std::vector<WaylandSession::Toplevel> Ours() const {
    std::vector<WaylandSession::Toplevel> ours;
    for (const auto& window : session_->Windows()) {
      if (window.appId == AppId) ours.push_back(window);
    }
    return ours;
  }

  Environment WaylandEnvironment() const {
    Environment environment = session_->ClientEnvironment();
    environment.push_back("QT_QPA_PLATFORM=wayland");
    environment.push_back("LC_ALL=C.UTF-8");
    // Qt's Wayland plugin leaves its objects, with the clipboard's data, to the end of the
    // process, and is unloaded before the leak check runs: its leaks cannot be told from the
    // program's by their stacks. The runs on X11 check the same code for leaks.
    for (std::string& variable : environment) {
      if (variable.starts_with("ASAN_OPTIONS=")) variable += ":detect_leaks=0";
    }
    return environment;
  }

  // Returns once the window is shown under the caption of today's month and has the focus.
  WaylandSession::Toplevel StartCalsheet() {
    StartProcess(WaylandEnvironment());
    return TakeTheWindow([&] {
      const auto ended = calsheet_.Ended();
      return ended ? "calsheet " + DescribeStatus(*ended) + " before its window appeared" : "";
    });
  }

  // The same for a program started otherwise: `gone` says why no window will come, and is
  // empty while one may.
  WaylandSession::Toplevel TakeTheWindow(const std::function<std::string()>& gone) {
    const std::string before = CaptionOfToday();
    std::vector<WaylandSession::Toplevel> windows;
    std::string why;
    WaitUntil([&] {
      windows = Ours();
      return (windows.size() == 1 && windows.front().focused) || !(why = gone()).empty();
    });
    if (!why.empty()) throw HarnessError(why);
    if (windows.size() != 1 || !windows.front().focused) {
      throw HarnessError(std::to_string(windows.size()) + " windows of calsheet, none focused");
    }
    TakeStartCaption(windows.front().name, before);
    windowPid_ = windows.front().pid;
    return windows.front();
  }

  ::testing::AssertionResult CaptionBecomes(const std::string& caption) const {
    std::string seen;
    if (WaitUntil([&] {
          const auto windows = Ours();
          return windows.size() == 1 && (seen = windows.front().name) == caption;
        })) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "the caption is " << seen << ", expected " << caption;
  }

  // Polls until the picture box shows exactly this.
  ::testing::AssertionResult PictureBoxShows(const RgbImage& expected) const {
    RgbImage shown;
    const bool same = WaitUntil([&] {
      const auto windows = Ours();
      if (windows.size() != 1) return false;
      const Point origin = windows.front().origin;
      shown = session_->Pixels({origin.x + 88, origin.y + 8}, {101, 96});
      return static_cast<bool>(SamePicture(shown, expected));
    });
    if (same) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the picture box shows something else: " << SamePicture(shown, expected).message();
  }

  ::testing::AssertionResult WindowCloses() const {
    if (WaitUntil([&] { return Ours().empty(); })) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the window is still shown";
  }

  Child TakeClipboard() const {
    const std::filesystem::path placeholder = Scratch("placeholder.txt");
    std::ofstream(placeholder) << "placeholder";
    return session_->OfferToClipboard(placeholder, "text/plain");
  }

  Copied ClipboardPictures() const {
    return DecodeCopy(session_->ClipboardData("image/bmp"), session_->ClipboardData("image/png"));
  }

  Copied CopyFromWindow() const {
    // A placeholder owner first, so that an image on the clipboard afterwards can only be the
    // copy.
    const Child owner = TakeClipboard();
    session_->AltKey("c");
    std::vector<std::string> types;
    if (!WaitUntil([&] {
          types = session_->ClipboardTypes();
          return std::find(types.begin(), types.end(), "image/bmp") != types.end();
        })) {
      throw HarnessError("after the copy key the clipboard offers no image/bmp");
    }
    return ClipboardPictures();
  }

  std::unique_ptr<WaylandSession> session_;
};

// The month after the one in the texts, as the month box steps: December goes on to January.
std::pair<std::u16string, std::u16string> MonthAfter(std::u16string_view year,
                                                     std::u16string_view month) {
  const int y = static_cast<int>(NumericValue(year));
  const int m = static_cast<int>(NumericValue(month));
  return {WholeNumberText(m == 12 ? y + 1 : y, 4), WholeNumberText(m == 12 ? 1 : m + 1, 2)};
}

std::string Narrow(const std::u16string& text) {
  return std::string(text.begin(), text.end());
}

TEST_F(WaylandTest, DrawsCopiesPastesAndServesTheCopyAfterEsc) {
  const WaylandSession::Toplevel window = StartCalsheet();
  EXPECT_EQ(window.size, (Size{423, 280}));
  EXPECT_TRUE(PictureBoxShows(
      ExpectedSheet(windowColour_, std::nullopt, startYear_, startMonth_, NationalEntries())));

  // Enter draws the month and steps the boxes on; Alt+E draws the month after.
  session_->Key("Return");
  session_->AltKey("e");
  const auto [year, month] = MonthAfter(startYear_, startMonth_);
  EXPECT_TRUE(CaptionBecomes(Narrow(year) + "/" + Narrow(month)));
  const RgbImage next = ExpectedSheet(windowColour_, std::nullopt, year, month, NationalEntries());
  EXPECT_TRUE(PictureBoxShows(next));
  Copied copied = CopyFromWindow();
  EXPECT_TRUE(SamePicture(copied.bmp, next)) << "image/bmp";
  EXPECT_TRUE(SamePicture(copied.png, next)) << "image/png";

  const RgbImage background = GradientPicture(70, 120);
  SavePng(background, Scratch("background.png"));
  const RgbImage bare = BareBackground(windowColour_, background);
  {
    const Child source = session_->OfferToClipboard(Scratch("background.png"), "image/png");
    session_->AltKey("p");
    EXPECT_TRUE(PictureBoxShows(bare));
  }
  copied = CopyFromWindow();
  EXPECT_TRUE(SamePicture(copied.png, bare)) << "image/png";

  session_->Key("Escape");
  EXPECT_TRUE(WindowCloses());
  ASSERT_TRUE(LeavesTheWindowsProcessServing());
  copied = ClipboardPictures();
  EXPECT_TRUE(SamePicture(copied.bmp, bare)) << "image/bmp";
  EXPECT_TRUE(SamePicture(copied.png, bare)) << "image/png";

  const Child other = TakeClipboard();
  EXPECT_TRUE(EndsNormally(windowProcess_));
}

TEST_F(WaylandTest, TheNextCommandRunsWhileTheWindowsProcessServesTheCopy) {
  Environment environment = ProgramEnvironment(WaylandEnvironment());
  environment.push_back(std::string("CALSHEET=") + CALSHEET_BINARY);
  TerminalShell terminal(environment);
  terminal.Type("\"$CALSHEET\"; echo \"status $? after $((6*7))\"\n");
  TakeTheWindow([&] {
    return terminal.Output().find("after 42") != std::string::npos
               ? "calsheet ended before its window appeared:\n" + terminal.Output()
               : "";
  });
  const RgbImage sheet =
      ExpectedSheet(windowColour_, std::nullopt, startYear_, startMonth_, NationalEntries());
  EXPECT_TRUE(SamePicture(CopyFromWindow().png, sheet));
  const std::string png = session_->ClipboardData("image/png");

  session_->Key("Escape");
  ASSERT_TRUE(terminal.Shows("status 0 after 42")) << terminal.Output();
  ASSERT_TRUE(AdoptTheWindowsProcess());
  EXPECT_NE(terminal.Output().find(
                "calsheet: the copied sheet stays on the clipboard until something else is copied"),
            std::string::npos);
  terminal.Close();
  EXPECT_EQ(session_->ClipboardData("image/png"), png) << "a Wayland client reads another PNG";
  const Child other = TakeClipboard();
  EXPECT_TRUE(EndsNormally(windowProcess_));
}

TEST_F(WaylandTest, ServedCopyEndsWithTheSession) {
  StartCalsheet();
  CopyFromWindow();
  session_->Key("Escape");
  ASSERT_TRUE(WindowCloses());
  ASSERT_TRUE(LeavesTheWindowsProcessServing());
  // The compositor goes away as at the end of a session; how the program ends then is Qt's
  // affair.
  session_.reset();
  EXPECT_TRUE(windowProcess_.WaitForEnd(Patience)) << "calsheet outlived its compositor";
}

TEST_F(WaylandTest, EscWithoutACopyEndsAtOnce) {
  StartCalsheet();
  // A key typed as soon as the compositor focuses the window can come before the client has set
  // its keyboard up (slowest under the sanitizers), so it is typed again, three times at most; a
  // window that ignores Esc fails all three.
  for (int tries = 0; tries < 3 && !calsheet_.Ended(); ++tries) {
    session_->Key("Escape");
    calsheet_.WaitForEnd(Patience / 3);
  }
  EXPECT_TRUE(EndsNormally());
}

TEST_F(WaylandTest, ReturnsToItsSizeFromFullScreen) {
  StartCalsheet();
  session_->Command(std::string("[app_id=") + AppId + "] fullscreen enable");
  WaylandSession::Toplevel seen;
  const bool normal = WaitUntil([&] {
    const auto windows = Ours();
    if (windows.size() != 1) return false;
    seen = windows.front();
    return !seen.fullscreen && seen.size == Size{423, 280};
  });
  EXPECT_TRUE(normal) << "the window is " << seen.size.width << " x " << seen.size.height
                      << (seen.fullscreen ? ", full screen" : "");
}

}  // namespace
}  // namespace calsheet::e2e
