// Pasting a background, drawing over it, stepping the months with Enter, and copying the sheet.

#include <gtest/gtest.h>

#include "tests/e2e/calsheet_window.h"
#include "tests/e2e/sheet_pictures.h"

namespace calsheet::e2e {
namespace {

using ClipboardTest = CalsheetWindowTest;

TEST_F(ClipboardTest, SheetsOfSteppedMonthsAreDrawnOverThePastedBackground) {
  // Narrower than the canvas and taller: the window colour shows to its right, and its bottom is
  // cut.
  const RgbImage background = GradientPicture(70, 120);
  SavePng(background, Scratch("background.png"));
  StartCalsheet();
  Child source = desktop_->OfferToClipboard(Scratch("background.png"), "image/png");

  desktop_->Keys({"alt+p"});
  // Shown bare until the next drawing.
  EXPECT_TRUE(PictureBoxShows(BareBackground(windowColour_, background)));

  desktop_->Keys({"alt+e"});
  const RgbImage today =
      ExpectedSheet(windowColour_, background, startYear_, startMonth_, NationalEntries());
  EXPECT_TRUE(PictureBoxShows(today));
  Copied copied = CopyFromWindow();
  EXPECT_TRUE(SamePicture(copied.bmp, today)) << "image/bmp";
  EXPECT_TRUE(SamePicture(copied.png, today)) << "image/png";

  // Each Enter draws the month in the boxes, then steps them on; December carries into the year.
  desktop_->Keys({"alt+y", "ctrl+a"});
  desktop_->Type("2024");
  desktop_->Keys({"alt+m", "ctrl+a"});
  desktop_->Type("11");
  desktop_->Keys({"Return", "Return", "Return"});
  EXPECT_TRUE(CaptionBecomes("2025/01"));
  copied = CopyFromWindow();
  EXPECT_TRUE(SamePicture(
      copied.bmp, ExpectedSheet(windowColour_, background, u"2025", u"01", NationalEntries())));

  // The boxes now hold the month after the last one drawn.
  desktop_->Keys({"alt+e"});
  EXPECT_TRUE(CaptionBecomes("2025/02"));
  EXPECT_TRUE(
      PictureBoxShows(ExpectedSheet(windowColour_, background, u"2025", u"02", NationalEntries())));
}

}  // namespace
}  // namespace calsheet::e2e
