// Editing the holidays in effect through the keyboard; the edits show at the next drawing.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/e2e/calsheet_window.h"
#include "tests/e2e/sheet_pictures.h"

namespace calsheet::e2e {
namespace {

using HolidayPanelTest = CalsheetWindowTest;

TEST_F(HolidayPanelTest, DeletedCustomAndReinsertedHolidaysShowInJanuary) {
  StartCalsheet();
  // The first entry alone selected, whatever the list's current item was, then deleted.
  desktop_->Keys({"alt+h", "Down", "Home", "alt+d"});
  // Alt+N belongs to three controls, so the day box and the insert button next to it are
  // reached with Tab from the month box.
  desktop_->Keys({"alt+t"});
  desktop_->Type("1");
  desktop_->Keys({"Tab"});
  desktop_->Type("10");
  desktop_->Keys({"Tab"});
  desktop_->Type("Party");
  desktop_->Keys({"alt+t", "shift+Tab", "space"});
  // One character too many each: the boxes take only 4 and 2.
  desktop_->Keys({"alt+y", "ctrl+a"});
  desktop_->Type("20241");
  desktop_->Keys({"alt+m", "ctrl+a"});
  desktop_->Type("011");
  desktop_->Keys({"alt+e"});

  std::vector<HolidayEntry> entries = NationalEntries();
  std::erase(entries, HolidayEntry(u"01/01 *元日"));
  entries.push_back(u"01/10  Party");
  EXPECT_TRUE(CaptionBecomes("2024/01"));
  const RgbImage edited = ExpectedSheet(windowColour_, std::nullopt, u"2024", u"01", entries);
  EXPECT_TRUE(PictureBoxShows(edited));
  EXPECT_TRUE(SamePicture(CopyFromWindow().bmp, edited));

  // 01/01 *元日 back from the national list, two controls before the holiday list in tab order.
  desktop_->Keys({"alt+h", "shift+Tab", "shift+Tab", "Down", "Home", "alt+s", "alt+e"});
  entries.push_back(u"01/01 *元日");
  EXPECT_TRUE(PictureBoxShows(ExpectedSheet(windowColour_, std::nullopt, u"2024", u"01", entries)));
}

// Started with the law's table, both lists hold its entries and the sheet follows the law of the
// year typed: in September 2026 the third Monday and the day before the equinox are holidays.
TEST_F(HolidayPanelTest, StartedWithTheLawsTableDrawsTheLawsHolidays) {
  StartCalsheet({"--national", "law"});
  desktop_->Keys({"alt+y", "ctrl+a"});
  desktop_->Type("2026");
  desktop_->Keys({"alt+m", "ctrl+a"});
  desktop_->Type("09");
  desktop_->Keys({"alt+e"});
  EXPECT_TRUE(CaptionBecomes("2026/09"));
  const std::vector<HolidayEntry> law = SortedNationalEntries(NationalTable::Law);
  const RgbImage sheet =
      ExpectedSheet(windowColour_, std::nullopt, u"2026", u"09", law, NationalTable::Law);
  EXPECT_TRUE(PictureBoxShows(sheet));
  EXPECT_TRUE(SamePicture(CopyFromWindow().bmp, sheet));
  EXPECT_FALSE(SamePicture(
      sheet, ExpectedSheet(windowColour_, std::nullopt, u"2026", u"09", NationalEntries())));
}

}  // namespace
}  // namespace calsheet::e2e
