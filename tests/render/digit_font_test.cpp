#include "render/digit_font.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/render/canvas_text.h"

namespace calsheet {
namespace {

using testing::CountColours;
using testing::Picture;
using testing::TestBackground;

class DigitFontTest : public ::testing::Test {
 protected:
  void SetUp() override { InitDigitFont(); }
  SheetCanvas canvas_{TestBackground};
};

TEST_F(DigitFontTest, EveryGlyphKeepsItsInkInsideColumnsOneToFiveAndRowsZeroToSix) {
  const int inkCounts[10] = {16, 10, 15, 14, 15, 17, 17, 12, 17, 17};
  const DigitFont& font = GetDigitFont();
  for (int digit = 0; digit < 10; ++digit) {
    SCOPED_TRACE("digit " + std::to_string(digit));
    int ink = 0;
    for (int row = 0; row < 8; ++row) {
      const std::string_view text = font[digit][row];
      ASSERT_EQ(text.size(), 6u);
      for (int column = 0; column < 6; ++column) {
        ASSERT_TRUE(text[column] == '0' || text[column] == '1') << text;
        if (text[column] == '1') {
          ++ink;
          EXPECT_NE(column, 0) << "row " << row;
          EXPECT_NE(row, 7);
        }
      }
    }
    EXPECT_EQ(ink, inkCounts[digit]);
  }
}

TEST_F(DigitFontTest, GlyphOneSetsExactlyItsTenInkPixels) {
  DrawGlyph(canvas_, 1, 10, 20, Black);
  const std::set<std::pair<int, int>> expected{{13, 20}, {12, 21}, {13, 21}, {13, 22}, {13, 23},
                                               {13, 24}, {13, 25}, {12, 26}, {13, 26}, {14, 26}};
  std::set<std::pair<int, int>> drawn;
  for (int y = 0; y < SheetCanvas::Height; ++y) {
    for (int x = 0; x < SheetCanvas::Width; ++x) {
      if (canvas_.PixelAt(x, y) != TestBackground) drawn.insert({x, y});
    }
  }
  EXPECT_EQ(drawn, expected);
}

TEST_F(DigitFontTest, DigitsStandSixPixelsApartWithABlankColumnBetween) {
  DrawDigits(canvas_, 1234567890, 0, 0, Black);
  EXPECT_EQ(Picture(canvas_, 0, 0, 60, 8),
            "...#....###...###.....#..#####..###..#####..###...###...###.\n"
            "..##...#...#.#...#...##..#.....#...#.#...#.#...#.#...#.#...#\n"
            "...#.......#.....#..#.#..####..#.........#.#...#.#...#.#...#\n"
            "...#.....##....##...#.#......#.####.....#...###...####.#...#\n"
            "...#....#........#.#..#......#.#...#....#..#...#.....#.#...#\n"
            "...#...#.....#...#.#####.#...#.#...#...#...#...#.#...#.#...#\n"
            "..###..#####..###.....#...###...###....#....###...###...###.\n"
            "............................................................\n");
}

// Each case names where DrawGlyph must put which digits for the same picture.
struct PlacementCase {
  const char* name;
  std::int32_t number, x, y, fieldWidth;
  std::vector<std::pair<std::int32_t, std::int32_t>> glyphs;  // digit, box x; all at row y
};

TEST_F(DigitFontTest, DayNumberIsRightAlignedInItsField) {
  const PlacementCase cases[] = {
      {"one digit in a field of two", 7, 2, 4, 2, {{7, 8}}},
      {"two digits fill the field", 23, 2, 4, 2, {{2, 2}, {3, 8}}},
      {"zero", 0, 30, 4, 2, {{0, 36}}},
      {"three digits start one place early", 123, 30, 4, 2, {{1, 24}, {2, 30}, {3, 36}}},
      {"field of one", 7, 2, 4, 1, {{7, 2}}},
      {"field of three", 31, 2, 4, 3, {{3, 8}, {1, 14}}},
      {"cut at the left edge", 5, -9, 4, 2, {{5, -3}}},
      {"cut at the right edge", 48, 90, 4, 2, {{4, 90}, {8, 96}}},
  };
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.name);
    SheetCanvas drawn(TestBackground);
    DrawDayNumber(drawn, c.number, c.x, c.y, c.fieldWidth, Red);
    SheetCanvas expected(TestBackground);
    for (const auto& [digit, boxX] : c.glyphs) DrawGlyph(expected, digit, boxX, c.y, Red);
    ASSERT_GT(CountColours(expected).red, 0);
    EXPECT_EQ(Picture(drawn, 0, 0, 101, 16), Picture(expected, 0, 0, 101, 16));
  }
}

TEST_F(DigitFontTest, DrawDigitsWritesTheNumberFromItsStart) {
  DrawDigits(canvas_, 123, 10, 3, Blue);
  SheetCanvas expected(TestBackground);
  DrawGlyph(expected, 1, 10, 3, Blue);
  DrawGlyph(expected, 2, 16, 3, Blue);
  DrawGlyph(expected, 3, 22, 3, Blue);
  EXPECT_EQ(canvas_.AllPixels(), expected.AllPixels());
}

TEST_F(DigitFontTest, GlyphCutAtTheCanvasEdges) {
  DrawGlyph(canvas_, 0, -3, -2, Black);
  DrawGlyph(canvas_, 0, 98, 91, Black);
  EXPECT_EQ(Picture(canvas_, 0, 0, 3, 5),
            "..#\n"
            "..#\n"
            "..#\n"
            "..#\n"
            "##.\n");
  EXPECT_EQ(Picture(canvas_, 98, 91, 3, 5),
            "..#\n"
            ".#.\n"
            ".#.\n"
            ".#.\n"
            ".#.\n");
}

TEST_F(DigitFontTest, GlyphTouchesOnlyItsInk) {
  // White then red at the same place leaves no white.
  DrawGlyph(canvas_, 8, 10, 10, White);
  DrawGlyph(canvas_, 8, 10, 10, Red);
  EXPECT_EQ(CountColours(canvas_).white, 0);
  EXPECT_EQ(CountColours(canvas_).red, 17);

  // Shifted by one pixel, the white shows only where the red ink does not cover it.
  SheetCanvas shifted(TestBackground);
  DrawGlyph(shifted, 1, 0, 0, White);
  DrawGlyph(shifted, 1, 1, 0, Red);
  EXPECT_EQ(Picture(shifted, 0, 0, 7, 8),
            "...or..\n"
            "..orr..\n"
            "...or..\n"
            "...or..\n"
            "...or..\n"
            "...or..\n"
            "..orrr.\n"
            ".......\n");
}

TEST_F(DigitFontTest, HaloEqualsTheNumberAtTheNineNeighbouringOffsets) {
  const std::int32_t positions[] = {-14, -7, -1, 0, 1, 40, 86, 89, 94, 95, 100};
  for (const std::int32_t number : {0, 1, 7, 10, 18, 23, 31, 123}) {
    for (const std::int32_t x : positions) {
      for (const std::int32_t y : positions) {
        SheetCanvas nine(TestBackground);
        for (std::int32_t dx = -1; dx <= 1; ++dx) {
          for (std::int32_t dy = -1; dy <= 1; ++dy) {
            DrawDayNumber(nine, number, x + dx, y + dy, 2, White);
          }
        }
        SheetCanvas halo(TestBackground);
        DrawDayNumberHalo(halo, number, x, y, 2, White);
        ASSERT_EQ(halo.AllPixels(), nine.AllPixels())
            << "number " << number << " at (" << x << "," << y << ")";
      }
    }
  }
}

TEST_F(DigitFontTest, DigitOutsideZeroToNineDrawsNothing) {
  for (const std::int32_t digit : {-1, 10, 1000}) DrawGlyph(canvas_, digit, 10, 10, Black);
  EXPECT_EQ(CountColours(canvas_).background, SheetCanvas::Width * SheetCanvas::Height);
}

}  // namespace
}  // namespace calsheet
