#include "render/day_stamp.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "render/digit_font.h"
#include "tests/render/canvas_text.h"

namespace calsheet {
namespace {

// Every pixel different, so that a stamp writing a pixel it should keep shows.
SheetCanvas Patterned() {
  SheetCanvas canvas(testing::TestBackground);
  SheetCanvas::Pixels& pixels = canvas.WritablePixels();
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    pixels[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8),
                 static_cast<std::uint8_t>(i * 7)};
  }
  return canvas;
}

// The font's way: the halo in the outline colour, if any, then the number over it.
void DrawWithFont(SheetCanvas& canvas, const DayPlace& day, const std::optional<Rgb>& outline) {
  if (outline) DrawDayNumberHalo(canvas, day.number, day.x, day.y, DayStampPlaces, *outline);
  DrawDayNumber(canvas, day.number, day.x, day.y, DayStampPlaces, day.colour);
}

// The sheet's inks and halo, whose paint the stamps prepare, and other colours, whose paint is
// made as they are laid; at the corners where a stamp still fits and in between.
TEST(DayStamp, LaysWhatTheFontDraws) {
  const std::optional<Rgb> outlines[] = {std::nullopt, White, Rgb{9, 200, 77}};
  const Rgb inks[] = {Black, Red, Blue, White, Rgb{1, 2, 3}};
  const std::int32_t xs[] = {0, 1, 44, 86, 87};
  const std::int32_t ys[] = {1, 2, 50, 87, 88};
  for (std::int32_t number = 0; number < DayStampNumbers; ++number) {
    for (const auto& outline : outlines) {
      for (const Rgb ink : inks) {
        for (const std::int32_t x : xs) {
          for (const std::int32_t y : ys) {
            ASSERT_TRUE(DayStampFits(x, y)) << x << "," << y;
            const DayPlace day{number, x, y, ink};
            SheetCanvas expected = Patterned();
            DrawWithFont(expected, day, outline);
            SheetCanvas laid = Patterned();
            LayDayStamps(laid, std::vector{day}, outline ? &*outline : nullptr);
            ASSERT_EQ(laid.AllPixels(), expected.AllPixels())
                << "number " << number << " at (" << x << "," << y << ") in " << int{ink.r} << ","
                << int{ink.g} << "," << int{ink.b} << (outline ? " with a halo" : "");
          }
        }
      }
    }
  }
}

TEST(DayStamp, FitsOnlyWhereItsHaloAndSpareByteLieOnTheCanvas) {
  EXPECT_TRUE(DayStampFits(0, 1));
  EXPECT_TRUE(DayStampFits(87, 88));
  EXPECT_FALSE(DayStampFits(-1, 1));
  EXPECT_FALSE(DayStampFits(0, 0));
  EXPECT_FALSE(DayStampFits(88, 1));  // the halo's last pixel fits, the spare byte does not
  EXPECT_FALSE(DayStampFits(0, 89));
}

// Days laid in one call, as a month lays them, where their halos overlap: each over the one before.
TEST(DayStamp, LaysSeveralDaysInTheirOrder) {
  std::vector<DayPlace> days;
  for (std::int32_t number = 1; number <= 31; ++number) {
    days.push_back({number, 2 + (number % 7) * 11, 2 + (number / 7) * 8, number % 3 ? Red : Blue});
  }
  SheetCanvas expected = Patterned();
  for (const DayPlace& day : days) DrawWithFont(expected, day, White);
  SheetCanvas laid = Patterned();
  LayDayStamps(laid, days, &White);
  EXPECT_EQ(laid.AllPixels(), expected.AllPixels());
}

}  // namespace
}  // namespace calsheet
