#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "render/rgb.h"
#include "render/rgb_image.h"
#include "tests/e2e/child_process.h"
#include "tests/e2e/desktop.h"
#include "tests/e2e/x_display.h"

namespace calsheet::e2e {

// The program itself in an X server of the test's own, driven as a user drives it: through the
// keyboard and the clipboard, and seen through its window's pixels.
class CalsheetWindowTest : public ::testing::Test {
 protected:
  struct Copied {
    RgbImage bmp;
    RgbImage png;
  };

  void SetUp() override;
  void TearDown() override;

  // Returns once the window is shown under the caption of today's month and has the focus.
  void StartCalsheet();

  // Polls until the window's caption is this; the caption last seen otherwise.
  ::testing::AssertionResult CaptionBecomes(const std::string& caption) const;
  // Polls until the picture box shows exactly this.
  ::testing::AssertionResult PictureBoxShows(const RgbImage& expected) const;
  // Presses the copy key and reads what the program put on the clipboard, in both image formats.
  Copied CopyFromWindow() const;
  // The program ended by itself with exit status 0 in time.
  ::testing::AssertionResult EndsNormally();

  std::filesystem::path Scratch(const std::string& name) const { return scratch_ / name; }

  std::unique_ptr<XServer> server_;
  std::unique_ptr<Desktop> desktop_;
  Child calsheet_;
  WindowId window_ = 0;
  // The caption that the window started with, e.g. 2024/05, split for the drawing.
  std::string startCaption_;
  std::u16string startYear_;
  std::u16string startMonth_;
  Rgb windowColour_;

 private:
  std::filesystem::path scratch_;
};

}  // namespace calsheet::e2e
