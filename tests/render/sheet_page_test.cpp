#include "render/sheet_page.h"

#include <gtest/gtest.h>

#include <vector>

namespace calsheet {
namespace {

// The sizes the tool's pages come in before scaling.
TEST(PageLayout, SizeOfAPage) {
  struct Case {
    PageLayout layout;
    std::int32_t width, height;
  };
  for (const Case c :
       {Case{{4, 3, 4}, 416, 296}, Case{{3, 4, 4}, 311, 396}, Case{{12, 1, 0}, 1212, 96},
        Case{{1, 12, 64}, 101, 1856}, Case{{1, 1, 9}, 101, 96}}) {
    SCOPED_TRACE(testing::Message()
                 << c.layout.columns << "x" << c.layout.rows << " gap " << c.layout.gap);
    EXPECT_EQ(c.layout.Width(), c.width);
    EXPECT_EQ(c.layout.Height(), c.height);
  }
}

Rgb Numbered(std::int32_t sheet) {
  return Rgb{static_cast<std::uint8_t>(10 + sheet), 20, 30};
}

// What every pixel of a page of `laid` sheets, each of its own colour, must be: the cell's
// colour inside a laid cell, the background in the gaps and the empty cells.
void ExpectPage(const SheetPage& page, const PageLayout& layout, std::int32_t laid,
                Rgb background) {
  const RgbPixels pixels = page.View();
  ASSERT_EQ(pixels.width, layout.Width());
  ASSERT_EQ(pixels.height, layout.Height());
  int differences = 0;
  for (std::int32_t y = 0; y < pixels.height && differences < 5; ++y) {
    for (std::int32_t x = 0; x < pixels.width && differences < 5; ++x) {
      const std::int32_t column = x / (SheetCanvas::Width + layout.gap);
      const std::int32_t row = y / (SheetCanvas::Height + layout.gap);
      const bool inCell = x % (SheetCanvas::Width + layout.gap) < SheetCanvas::Width &&
                          y % (SheetCanvas::Height + layout.gap) < SheetCanvas::Height;
      const std::int32_t cell = row * layout.columns + column;
      const Rgb want = inCell && cell < laid ? Numbered(cell) : background;
      if (!(pixels.pixels[y * pixels.width + x] == want)) {
        ADD_FAILURE() << "pixel (" << x << "," << y << ")";
        ++differences;
      }
    }
  }
}

// Each sheet at its cell; a page that is not filled shows nothing of the page before it.
TEST(SheetPage, SheetsAtTheirCellsAndTheBackgroundElsewhere) {
  const Rgb background{1, 2, 3};
  for (const PageLayout layout :
       {PageLayout{3, 2, 5}, PageLayout{2, 3, 0}, PageLayout{1, 1, 4}, PageLayout{4, 1, 64}}) {
    SCOPED_TRACE(testing::Message()
                 << layout.columns << "x" << layout.rows << " gap " << layout.gap);
    SheetPage page(layout, background);
    ExpectPage(page, layout, 0, background);
    SheetCanvas sheet(White);
    for (std::int32_t cell = 0; cell < layout.SheetsPerPage(); ++cell) {
      sheet.Fill(Numbered(cell));
      page.Lay(cell, sheet);
    }
    page.ClearFrom(layout.SheetsPerPage());
    ExpectPage(page, layout, layout.SheetsPerPage(), background);

    const std::int32_t some = (layout.SheetsPerPage() + 1) / 2;
    page.ClearFrom(some);
    ExpectPage(page, layout, some, background);
  }
}

}  // namespace
}  // namespace calsheet
