#include "render/month_sheet.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "render/digit_font.h"
#include "tests/render/canvas_text.h"

namespace calsheet {
namespace {

using testing::ColourCounts;
using testing::CountColours;
using testing::Picture;
using testing::TestBackground;

constexpr int AllPixels = SheetCanvas::Width * SheetCanvas::Height;
constexpr SheetOptions Startup{};

std::vector<HolidayEntry> NationalEntries() {
  return {NationalHolidayTable.begin(), NationalHolidayTable.end()};
}

bool OnBlackGrid(std::int32_t x, std::int32_t y) {
  const bool onColumn = x >= 1 && x <= 99 && (x - 1) % 14 == 0 && y >= 1 && y <= 79;
  const bool onRow = y >= 1 && y <= 79 && (y - 1) % 13 == 0 && x >= 1 && x <= 99;
  return onColumn || onRow;
}

// Every ink pixel of the digit's glyph with its box at (x, y) has the colour.
::testing::AssertionResult GlyphIn(const SheetCanvas& canvas, std::int32_t digit, std::int32_t x,
                                   std::int32_t y, Rgb colour) {
  const DigitFont& font = GetDigitFont();
  for (std::int32_t row = 0; row < 8; ++row) {
    for (std::int32_t column = 0; column < 6; ++column) {
      if (font[digit][row][column] == '1' && canvas.PixelAt(x + column, y + row) != colour) {
        return ::testing::AssertionFailure()
               << "glyph " << digit << " at (" << x << "," << y << "): ink pixel (" << x + column
               << "," << y + row << ") has another colour";
      }
    }
  }
  return ::testing::AssertionSuccess();
}

const std::vector<HolidayEntry> NoEntries;

class MonthSheetTest : public ::testing::Test {
 protected:
  void SetUp() override { InitDigitFont(); }

  std::optional<std::u16string> Draw(std::u16string_view year, std::u16string_view month,
                                     const SheetOptions& options = Startup,
                                     const std::vector<HolidayEntry>& entries = {}) {
    return DrawSheet(canvas_, options, year, month, entries);
  }

  SheetCanvas canvas_{TestBackground};
};

TEST_F(MonthSheetTest, BlackGridCoversExactlyItsLines) {
  DrawGrid(canvas_, 1, 1, Black);
  int black = 0;
  for (std::int32_t y = 0; y < SheetCanvas::Height; ++y) {
    for (std::int32_t x = 0; x < SheetCanvas::Width; ++x) {
      const bool isBlack = canvas_.PixelAt(x, y) == Black;
      black += isBlack;
      ASSERT_EQ(isBlack, OnBlackGrid(x, y)) << "(" << x << "," << y << ")";
    }
  }
  EXPECT_EQ(black, 1269);
}

TEST_F(MonthSheetTest, GridHaloSpansTheCanvasWidthAndTheGridStaysBlack) {
  SheetOptions options;
  options.OutlineGrid = true;
  EXPECT_EQ(Draw(u"2024", u"13", options), std::nullopt);
  EXPECT_EQ(CountColours(canvas_), (ColourCounts{1269, 2292, 0, 0, AllPixels - 1269 - 2292, 0}));
  for (const auto& [x, y] : {std::pair{0, 0}, {100, 0}, {0, 80}, {100, 80}, {2, 2}}) {
    EXPECT_EQ(canvas_.PixelAt(x, y), White) << x << "," << y;
  }
  for (const auto& [x, y] : {std::pair{1, 1}, {99, 1}, {1, 79}, {99, 79}}) {
    EXPECT_EQ(canvas_.PixelAt(x, y), Black) << x << "," << y;
  }
  EXPECT_EQ(Picture(canvas_, 0, 0, 4, 4),
            "oooo\n"
            "o###\n"
            "o#oo\n"
            "o#o.\n");
}

TEST_F(MonthSheetTest, GridHaloIsTheGridDrawnInWhiteAtNineOrigins) {
  // Over a picture, so that a pixel drawn twice or missed shows.
  RgbImage picture{101, 96, {}};
  for (std::int32_t i = 0; i < 101 * 96; ++i) {
    picture.pixels.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i / 7), 9});
  }
  SheetCanvas expected(TestBackground);
  ResetCanvas(expected, picture);
  for (std::int32_t ox = 0; ox <= 2; ++ox) {
    for (std::int32_t oy = 0; oy <= 2; ++oy) DrawGrid(expected, ox, oy, White);
  }
  DrawGrid(expected, 1, 1, Black);
  ResetCanvas(canvas_, picture);
  SheetOptions options;
  options.OutlineGrid = true;
  Draw(u"2024", u"13", options);
  EXPECT_EQ(canvas_.AllPixels(), expected.AllPixels());
}

TEST_F(MonthSheetTest, NoGridLinesMeansNoGridHaloEither) {
  SheetOptions options;
  options.GridLines = false;
  options.OutlineGrid = true;
  options.OutlineDigits = false;
  EXPECT_EQ(Draw(u"2024", u"13", options), std::nullopt);
  EXPECT_EQ(CountColours(canvas_).background, AllPixels);
}

TEST_F(MonthSheetTest, ColourCountsOfMarch2024) {
  struct Case {
    const char* name;
    const char16_t* month;
    SheetOptions options;
    std::vector<HolidayEntry> entries;
    ColourCounts counts;
  };
  const SheetOptions noHalo{false, true, false, false};
  const Case cases[] = {
      {"startup options", u"03", Startup, {}, {1773, 1922, 116, 118, 5767, 0}},
      {"one-digit month", u"3", Startup, {}, {1773, 1922, 116, 118, 5767, 0}},
      {"no digit halo", u"03", noHalo, {}, {1773, 0, 116, 118, AllPixels - 1773 - 116 - 118, 0}},
      {"holiday on Saturday 2", u"03", Startup, {u"03/02  test"}, {1773, 1922, 131, 103, 5767, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SheetCanvas canvas(TestBackground);
    EXPECT_EQ(DrawSheet(canvas, c.options, u"2024", c.month, c.entries), u"2024/03");
    EXPECT_EQ(CountColours(canvas), c.counts);
  }
}

TEST_F(MonthSheetTest, OneDigitAndTwoDigitMonthTextsDrawTheSamePicture) {
  Draw(u"2024", u"03");
  SheetCanvas other(TestBackground);
  DrawSheet(other, Startup, u"2024", u"3", NoEntries);
  EXPECT_EQ(canvas_.AllPixels(), other.AllPixels());
}

TEST_F(MonthSheetTest, DayOneOfMarch2024WithItsHalo) {
  Draw(u"2024", u"03");
  // The cell in column 5, row 0, with the grid lines around it.
  EXPECT_EQ(Picture(canvas_, 71, 1, 15, 14),
            "###############\n"
            "#.............#\n"
            "#........ooo..#\n"
            "#.......oo#o..#\n"
            "#.......o##o..#\n"
            "#.......oo#o..#\n"
            "#........o#o..#\n"
            "#........o#o..#\n"
            "#.......oo#oo.#\n"
            "#.......o###o.#\n"
            "#.......ooooo.#\n"
            "#.............#\n"
            "#.............#\n"
            "###############\n");
}

struct GlyphCase {
  std::int32_t digit, x, y;
  Rgb colour;
};

void ExpectGlyphs(const SheetCanvas& canvas, const std::vector<GlyphCase>& glyphs) {
  for (const GlyphCase& g : glyphs) EXPECT_TRUE(GlyphIn(canvas, g.digit, g.x, g.y, g.colour));
}

TEST_F(MonthSheetTest, DaysStandInTheirWeekdayColumnsAndColours) {
  EXPECT_EQ(Draw(u"2024", u"03"), u"2024/03");
  ExpectGlyphs(canvas_, {{1, 78, 4, Black},  // Friday 1
                         {2, 92, 4, Blue},   // Saturday 2
                         {3, 8, 17, Red},    // Sunday 3
                         {3, 2, 69, Red},    // Sunday 31, cell 35
                         {1, 8, 69, Red}});
}

TEST_F(MonthSheetTest, SaturdayRedLeavesNoBlue) {
  SheetOptions options;
  options.SaturdayRed = true;
  EXPECT_EQ(Draw(u"2024", u"06", options), u"2024/06");
  ExpectGlyphs(canvas_, {{1, 92, 4, Red},  // Saturday 1 in column 6
                         {3, 2, 69, Red},  // Sunday 30 in cell 35
                         {0, 8, 69, Red}});
  EXPECT_EQ(CountColours(canvas_).blue, 0);
}

TEST_F(MonthSheetTest, FebruaryStartingOnSundayFillsFourRows) {
  EXPECT_EQ(Draw(u"2015", u"02"), u"2015/02");
  ExpectGlyphs(canvas_, {{1, 8, 4, Red},     // Sunday 1
                         {2, 86, 43, Blue},  // Saturday 28
                         {8, 92, 43, Blue}});
  for (std::int32_t y = 53; y < SheetCanvas::Height; ++y) {
    for (std::int32_t x = 0; x < SheetCanvas::Width; ++x) {
      const Rgb expected = OnBlackGrid(x, y) ? Black : TestBackground;
      ASSERT_EQ(canvas_.PixelAt(x, y), expected) << "(" << x << "," << y << ")";
    }
  }
}

TEST_F(MonthSheetTest, HolidaysOfTheNationalTableAreRed) {
  // 1 May 2024 is a Wednesday; Sunday 5 May moves its holiday to Monday 6.
  EXPECT_EQ(Draw(u"2024", u"05", Startup, NationalEntries()), u"2024/05");
  ExpectGlyphs(canvas_, {{3, 78, 4, Red},   // Friday 3
                         {4, 92, 4, Red},   // Saturday 4
                         {5, 8, 17, Red},   // Sunday 5
                         {6, 22, 17, Red},  // Monday 6
                         {7, 36, 17, Black},
                         {1, 86, 17, Blue},  // Saturday 11
                         {1, 92, 17, Blue}});
}

TEST_F(MonthSheetTest, MonthWithoutFirstDayDrawsOnlyTheGrid) {
  SheetCanvas gridOnly(TestBackground);
  DrawGrid(gridOnly, 1, 1, Black);
  for (const char16_t* month : {u"13", u"", u"00", u"ab", u"-1"}) {
    SCOPED_TRACE("month text of length " + std::to_string(std::u16string_view(month).size()));
    SheetCanvas canvas(TestBackground);
    EXPECT_EQ(DrawSheet(canvas, Startup, u"2024", month, NoEntries), std::nullopt);
    EXPECT_EQ(canvas.AllPixels(), gridOnly.AllPixels());
  }
  EXPECT_EQ(Draw(u"", u"03"), std::nullopt);
}

TEST_F(MonthSheetTest, CaptionWritesYearInFourDigitsAndMonthInTwo) {
  struct Case {
    const char16_t* year;
    const char16_t* month;
    const char16_t* caption;
  };
  for (const Case& c : {Case{u"2024", u"3", u"2024/03"}, Case{u"2001", u"12", u"2001/12"},
                        Case{u"0999", u"03", u"0999/03"}, Case{u"999", u"3", u"0999/03"},
                        Case{u"100", u"01", u"0100/01"}, Case{u"9999", u"12", u"9999/12"}}) {
    SheetCanvas canvas(TestBackground);
    EXPECT_EQ(DrawSheet(canvas, Startup, c.year, c.month, NoEntries), c.caption);
  }
}

TEST_F(MonthSheetTest, DrawingTwiceWithoutResetGivesTheSamePicture) {
  SheetOptions options;
  options.OutlineGrid = true;
  Draw(u"2024", u"03", options, NationalEntries());
  SheetCanvas once = canvas_;
  Draw(u"2024", u"03", options, NationalEntries());
  EXPECT_EQ(canvas_.AllPixels(), once.AllPixels());
}

}  // namespace
}  // namespace calsheet
