#include "render/sheet_canvas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "tests/render/canvas_text.h"

namespace calsheet {
namespace {

using testing::Picture;
using testing::TestBackground;

constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();

// Which pixels a case expects changed; every other pixel must keep the background.
struct Expected {
  bool horizontal = true;
  std::int32_t line = 0;  // the row of a horizontal line, the column of a vertical one
  std::int32_t first = 0;
  std::int32_t last = -1;  // inclusive; last < first expects no pixel at all
};

void ExpectOnly(const SheetCanvas& canvas, const Expected& expected) {
  int wrong = 0;
  for (std::int32_t y = 0; y < SheetCanvas::Height; ++y) {
    for (std::int32_t x = 0; x < SheetCanvas::Width; ++x) {
      const std::int32_t along = expected.horizontal ? x : y;
      const bool onLine = (expected.horizontal ? y : x) == expected.line &&
                          along >= expected.first && along <= expected.last;
      if ((canvas.PixelAt(x, y) == Black) != onLine && ++wrong <= 5) {
        ADD_FAILURE() << "pixel (" << x << "," << y << ") should be "
                      << (onLine ? "black" : "background");
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST(SheetCanvas, StartsInItsBackgroundColourAndReadsBackAsOneImage) {
  SheetCanvas canvas(TestBackground);
  canvas.SetPixel(100, 95, Red);
  const RgbImage image = canvas.ToImage();
  ASSERT_EQ(image.width, 101);
  ASSERT_EQ(image.height, 96);
  ASSERT_EQ(image.pixels.size(), 101u * 96u);
  for (std::int32_t y = 0; y < 96; ++y) {
    for (std::int32_t x = 0; x < 101; ++x) {
      ASSERT_EQ(image.At(x, y), (x == 100 && y == 95) ? Red : TestBackground) << x << "," << y;
    }
  }
}

TEST(SheetCanvas, SetPixelIgnoresEveryPixelOffTheCanvas) {
  struct Case {
    std::int32_t x, y;
  };
  const Case offCanvas[] = {{101, 0}, {0, 96}, {-1, 5}, {5, -1}, {Min, Min}, {Max, Max}, {Max, 0}};
  SheetCanvas canvas(TestBackground);
  for (const Case& c : offCanvas) SetPixel(canvas, c.x, c.y, Black);
  ExpectOnly(canvas, {});

  SetPixel(canvas, 0, 0, Black);
  SetPixel(canvas, 100, 95, Black);
  EXPECT_EQ(canvas.PixelAt(0, 0), Black);
  EXPECT_EQ(canvas.PixelAt(100, 95), Black);
}

TEST(SheetCanvas, DrawLineStopsBeforeItsEndPixelAndClips) {
  struct Case {
    const char* name;
    std::int32_t x1, y1, x2, y2;
    Expected expected;
  };
  const Case cases[] = {
      {"top grid line", 1, 1, 100, 1, {true, 1, 1, 99}},
      {"left grid line", 1, 1, 1, 80, {false, 1, 1, 79}},
      {"right to left", 100, 1, 1, 1, {true, 1, 2, 100}},
      {"bottom to top", 3, 95, 3, 0, {false, 3, 1, 95}},
      {"start equals end", 5, 5, 5, 5, {}},
      {"two pixels long", 5, 5, 7, 5, {true, 5, 5, 6}},
      {"one pixel long", 5, 5, 5, 6, {false, 5, 5, 5}},
      {"through both edges", -10, 7, 200, 7, {true, 7, 0, 100}},
      {"across the whole int range", Min, 7, Max, 7, {true, 7, 0, 100}},
      {"back across the whole int range", 9, Max, 9, Min, {false, 9, 0, 95}},
      {"row below the canvas", 0, 96, 100, 96, {}},
      {"column left of the canvas", -1, 0, -1, 95, {}},
      {"slanting", 1, 1, 50, 50, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SheetCanvas canvas(TestBackground);
    DrawLine(canvas, c.x1, c.y1, c.x2, c.y2, Black);
    ExpectOnly(canvas, c.expected);
  }
}

TEST(SheetCanvas, ResetWithoutPictureClearsEverything) {
  SheetCanvas canvas(TestBackground);
  DrawLine(canvas, 0, 0, 101, 0, Black);
  DrawLine(canvas, 100, 0, 100, 96, Red);
  ResetCanvas(canvas, std::nullopt);
  ExpectOnly(canvas, {});
}

RgbImage NumberedPicture(std::int32_t width, std::int32_t height) {
  RgbImage picture{width, height, {}};
  for (std::int32_t y = 0; y < height; ++y) {
    for (std::int32_t x = 0; x < width; ++x) {
      picture.pixels.push_back(
          {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), std::uint8_t{7}});
    }
  }
  return picture;
}

TEST(SheetCanvas, ResetLaysThePictureUnscaledAtTheTopLeft) {
  struct Case {
    std::int32_t width, height;
  };
  for (const Case c : {Case{200, 50}, Case{50, 200}, Case{101, 96}, Case{3, 2}, Case{1, 1}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    SheetCanvas canvas(TestBackground);
    DrawLine(canvas, 0, 90, 101, 90, Black);
    ResetCanvas(canvas, NumberedPicture(c.width, c.height));
    int wrong = 0;
    for (std::int32_t y = 0; y < SheetCanvas::Height; ++y) {
      for (std::int32_t x = 0; x < SheetCanvas::Width; ++x) {
        const Rgb expected = (x < c.width && y < c.height) ? Rgb{static_cast<std::uint8_t>(x),
                                                                 static_cast<std::uint8_t>(y), 7}
                                                           : TestBackground;
        if (canvas.PixelAt(x, y) != expected && ++wrong <= 5) {
          ADD_FAILURE() << "pixel (" << x << "," << y << ")";
        }
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST(SheetCanvas, ResetIgnoresAPictureWithoutPixels) {
  SheetCanvas canvas(TestBackground);
  ResetCanvas(canvas, RgbImage{});
  ResetCanvas(canvas, RgbImage{5, 5, {}});
  ExpectOnly(canvas, {});
}

TEST(SheetCanvas, ALaterWriteReplacesAnEarlierOne) {
  SheetCanvas canvas(TestBackground);
  DrawLine(canvas, 1, 1, 5, 1, Black);
  DrawLine(canvas, 1, 1, 1, 4, Black);
  DrawLine(canvas, 4, 1, 4, 4, White);
  EXPECT_EQ(Picture(canvas, 0, 0, 6, 5),
            "......\n"
            ".###o.\n"
            ".#..o.\n"
            ".#..o.\n"
            "......\n");
}

}  // namespace
}  // namespace calsheet
