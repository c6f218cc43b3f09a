// A real drag and drop from another program onto the window: a picture becomes the background,
// pixel for pixel as the same picture pasted; anything else is refused and changes nothing.

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <ostream>
#include <string>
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

class PictureDropTest : public CalsheetWindowTest,
                        public ::testing::WithParamInterface<DropCase> {};

TEST_P(PictureDropTest, PictureBecomesTheBackgroundAsPastedAnythingElseIsRefused) {
  const RgbImage background = GradientPicture(70, 120);
  const std::filesystem::path file = Scratch(GetParam().picture ? "background.png" : "notes.txt");
  if (GetParam().picture) {
    SavePng(background, file);
  } else {
    // No UTF-8 text either, so no holidays file: refused at the drag. (Text goes to the
    // holidays reader, holidays_file_test.cpp.)
    std::ofstream(file) << "2001/03 notes \xFF\n";
  }
  StartCalsheet();
  const RgbImage start =
      ExpectedSheet(windowColour_, std::nullopt, startYear_, startMonth_, NationalEntries());
  ASSERT_TRUE(PictureBoxShows(start));

  const std::string result = DragOntoThePicture(GetParam().offer, file, GetParam().picture);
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
    {"NoTextFile", "--file", false},
};

INSTANTIATE_TEST_SUITE_P(Dropped, PictureDropTest, ::testing::ValuesIn(DropCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace calsheet::e2e
