// A real drag and drop from another program onto the window: a picture becomes the background,
// pixel for pixel as the same picture pasted; anything else is refused and changes nothing.

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/calsheet_window.h"
#include "tests/e2e/sheet_pictures.h"

namespace calsheet::e2e {
namespace {

struct DropCase {
  const char* name;
  const char* offer;  // how the drag source offers the file: --file or --png
  bool picture;       // whether the file dragged is a picture
};

void PrintTo(const DropCase& dropCase, std::ostream* out) {
  *out << dropCase.name;
}

class PictureDropTest : public CalsheetWindowTest, public ::testing::WithParamInterface<DropCase> {
 protected:
  // Drags from the source's window onto the picture box and lets go; returns what the source
  // was told the drop did.
  std::string DragOntoThePicture(const std::filesystem::path& file) {
    Redirections redirections;
    redirections.stdoutPath = Scratch("drag.out").string();
    source_ = Child({E2E_DRAG_SOURCE, GetParam().offer, file.string()},
                    ProgramEnvironment(desktop_->ClientEnvironment()), redirections);
    std::vector<WindowId> windows;
    if (!WaitUntil([&] { return !(windows = desktop_->FindWindows("^drag source$")).empty(); })) {
      throw HarnessError("the drag source shows no window");
    }
    const Point from = WindowOrigin(desktop_->Display(), windows.front());
    const Point window = WindowOrigin(desktop_->Display(), window_);
    const Point to{window.x + 88 + 50, window.y + 8 + 48};

    desktop_->Pointer(from.x + 40, from.y + 40);
    desktop_->Button(true);
    // A few steps on the way, as a hand moves, then small moves over the target until it has
    // answered: it tells the source the action it would take.
    constexpr int Steps = 4;
    for (int step = 1; step <= Steps; ++step) {
      desktop_->Pointer(from.x + 40 + (to.x - from.x - 40) * step / Steps,
                        from.y + 40 + (to.y - from.y - 40) * step / Steps);
    }
    // Never to where the pointer already is: xdotool would wait for a move that never comes.
    int wiggle = 0;
    const auto answered = [&] {
      desktop_->Pointer(to.x + (wiggle % 2 == 0 ? 1 : 0), to.y);
      ++wiggle;
      return FileText(Scratch("drag.out")).find("action copy") != std::string::npos;
    };
    if (GetParam().picture) {
      if (!WaitUntil(answered)) throw HarnessError("the window never took up the drag");
    } else {
      // A refusal sends nothing new to the source: give the window as many moves as a picture
      // needs to be taken up.
      for (int move = 0; move < 10; ++move) {
        answered();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
    }
    desktop_->Button(false);
    std::string said;
    std::size_t result = std::string::npos;
    if (!WaitUntil([&] {
          said = FileText(Scratch("drag.out"));
          result = said.find("result ");
          return result != std::string::npos && said.find('\n', result) != std::string::npos;
        })) {
      throw HarnessError("the drag did not end");
    }
    result += 7;
    return said.substr(result, said.find('\n', result) - result);
  }

  void TearDown() override {
    source_.Kill();
    CalsheetWindowTest::TearDown();
  }

  // Runs on after the drag, to hand over what was dropped.
  Child source_;
};

TEST_P(PictureDropTest, PictureBecomesTheBackgroundAsPastedAnythingElseIsRefused) {
  const RgbImage background = GradientPicture(70, 120);
  const std::filesystem::path file = Scratch(GetParam().picture ? "background.png" : "notes.txt");
  if (GetParam().picture) {
    SavePng(background, file);
  } else {
    std::ofstream(file) << "2001/03 notes\n";
  }
  StartCalsheet();
  const RgbImage start =
      ExpectedSheet(windowColour_, std::nullopt, startYear_, startMonth_, NationalEntries());
  ASSERT_TRUE(PictureBoxShows(start));

  const std::string result = DragOntoThePicture(file);
  if (!GetParam().picture) {
    EXPECT_EQ(result, "ignore");
    EXPECT_TRUE(PictureBoxShows(start));
    return;
  }
  // A copy, so that a file manager never deletes a file it offered to move.
  EXPECT_EQ(result, "copy");
  const RgbImage bare = BareBackground(windowColour_, background);
  EXPECT_TRUE(PictureBoxShows(bare));

  // It is the background of the next drawing, and the same file pasted gives the same picture.
  // The drag held the keyboard; a user clicks the window before typing again.
  desktop_->Focus(window_);
  desktop_->Keys({"alt+e"});
  EXPECT_TRUE(PictureBoxShows(
      ExpectedSheet(windowColour_, background, startYear_, startMonth_, NationalEntries())));
  Child owner = desktop_->OfferToClipboard(file, "image/png");
  desktop_->Keys({"alt+p"});
  EXPECT_TRUE(PictureBoxShows(bare));
}

const DropCase DropCases[] = {
    {"PngFile", "--file", true},
    {"PngData", "--png", true},
    {"TextFile", "--file", false},
};

INSTANTIATE_TEST_SUITE_P(Dropped, PictureDropTest, ::testing::ValuesIn(DropCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace calsheet::e2e
