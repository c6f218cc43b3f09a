#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "render/rgb.h"
#include "render/rgb_image.h"
#include "tests/e2e/desktop.h"
#include "tests/e2e/x_display.h"
#include "tests/support/child_process.h"

namespace calsheet::e2e {

using namespace calsheet::test;

// The program itself on a display of the test's own, with a scratch folder; what it writes on
// stderr is shown when the test fails.
class CalsheetTest : public ::testing::Test {
 protected:
  struct Copied {
    RgbImage bmp;
    RgbImage png;
  };

  void SetUp() override;
  void TearDown() override;

  // What a program of the test gets, completed from what its display gives.
  Environment ProgramEnvironment(Environment environment) const;
  // Starts the program, or another one in its place, with the ProgramEnvironment of this.
  void StartProcess(Environment environment,
                    const std::vector<std::string>& argv = {CALSHEET_BINARY});
  // Takes the caption that the window showed first, checked against today's month.
  void TakeStartCaption(const std::string& caption, const std::string& before);
  // The program (the command, or another process of it) ended by itself with exit status 0 in
  // time.
  ::testing::AssertionResult EndsNormally() { return EndsNormally(calsheet_); }
  static ::testing::AssertionResult EndsNormally(Child& process);
  // The program still runs.
  ::testing::AssertionResult StillRuns() { return StillRuns(calsheet_); }
  static ::testing::AssertionResult StillRuns(Child& process);
  // The command has ended with status 0 while the window's process stays on, serving the copy;
  // from then on windowProcess_ is that process.
  ::testing::AssertionResult LeavesTheWindowsProcessServing();
  // The window's process still runs after whatever started it has ended; it is windowProcess_
  // from then on.
  ::testing::AssertionResult AdoptTheWindowsProcess();
  // Ends the command, which ends its window, and a window's process left on its own.
  void StopCalsheet();
  // Both forms of a copied sheet, from what the clipboard gave for image/bmp and image/png.
  static Copied DecodeCopy(const std::string& bmp, const std::string& png);

  std::filesystem::path Scratch(const std::string& name) const { return scratch_ / name; }
  const std::filesystem::path& ScratchFolder() const { return scratch_; }

  // The command that the test started.
  Child calsheet_;
  // The process that shows the window, as the display names it (the window's _NET_WM_PID on
  // X11, the client's pid that sway reports on Wayland); the command's child while it runs.
  pid_t windowPid_ = 0;
  // That process once the command has ended and it has become this test's child.
  Child windowProcess_;
  // The caption that the window started with, e.g. 2024/05, split for the drawing.
  std::string startCaption_;
  std::u16string startYear_;
  std::u16string startMonth_;
  Rgb windowColour_;

 private:
  std::filesystem::path scratch_;
};

// Today's month as the window's caption shows it, e.g. 2024/05.
std::string CaptionOfToday();

// The program in an X server of the test's own, driven as a user drives it: through the
// keyboard and the clipboard, and seen through its window's pixels.
class CalsheetWindowTest : public CalsheetTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Returns once the window is shown under the caption of today's month and has the focus.
  // With `arguments` after the program's name and `extra` in its environment.
  void StartCalsheet(const std::vector<std::string>& arguments = {},
                     const Environment& extra = {});
  // The same for a program started otherwise (by a shell of the test): `gone` says why no
  // window will come, and is empty while one may.
  void TakeTheWindow(const std::function<std::string()>& gone);
  // A window manager of this kind (openbox, xfwm4) on the display, before the program starts.
  void StartWindowManager(const std::string& kind);

  // Polls until the window's caption is this; the caption last seen otherwise.
  ::testing::AssertionResult CaptionBecomes(const std::string& caption) const;
  // Polls until the picture box shows exactly this.
  ::testing::AssertionResult PictureBoxShows(const RgbImage& expected) const;
  // Presses the copy key and reads what the program put on the clipboard, in both image formats.
  Copied CopyFromWindow() const;
  // Reads the clipboard in both image formats, whoever offers them.
  Copied ClipboardPictures() const;
  // Another program, xclip, takes the clipboard with a text, as a user's copy elsewhere would.
  Child TakeClipboard() const;
  // Polls until no window with a month as its caption is shown.
  ::testing::AssertionResult WindowCloses() const;
  // Drags from another program onto the picture box and lets go: the drag source offers the
  // file as its URL (--file) or its content as image/png data (--png). Returns what the source
  // was told the drop did; `taken` says whether the window is expected to take it up.
  std::string DragOntoThePicture(const std::string& offer, const std::filesystem::path& file,
                                 bool taken);

 private:
  // One drag; none when the window did not answer in time and `last` is false.
  std::optional<std::string> TryDragOntoThePicture(const std::string& offer,
                                                   const std::filesystem::path& file, bool taken,
                                                   bool last);

 protected:
  std::unique_ptr<XServer> server_;
  std::unique_ptr<Desktop> desktop_;
  Desktop::WindowManager windowManager_;
  WindowId window_ = 0;
  // Runs on after a drag, to hand over what was dropped.
  Child dragSource_;
};

}  // namespace calsheet::e2e
