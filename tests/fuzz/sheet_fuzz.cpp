// The month sheet from arbitrary box texts, options and entries, compared with the step-by-step
// reference drawing. The first byte holds the four options in its low bits, then the background
// of the second drawing (none, a picture over the whole canvas, a small one) and its colour; the
// rest is read as lines: the year box, the month box, then the entries.
#include <algorithm>

#include "calendar/date_service.h"
#include "fuzz_input.h"
#include "render/digit_font.h"
#include "render/month_sheet.h"
#include "render/sheet_canvas.h"
#include "tests/render/reference_sheet.h"

using namespace calsheet;

namespace {

// Unlike any colour the sheet draws in, so that every drawn pixel shows.
constexpr Rgb Background{212, 208, 200};
// Nothing is drawn from this row down.
constexpr std::int32_t FirstBlankRow = 81;

RgbImage Picture(std::int32_t width, std::int32_t height) {
  RgbImage picture{width, height, {}};
  for (std::int32_t i = 0; i < width * height; ++i) {
    picture.pixels.push_back({static_cast<std::uint8_t>(i * 7), static_cast<std::uint8_t>(i / 3),
                              static_cast<std::uint8_t>(i * 13 / 5)});
  }
  return picture;
}

BackgroundPicture PictureOf(int choice) {
  static const RgbImage whole = Picture(SheetCanvas::Width, SheetCanvas::Height);
  static const RgbImage small = Picture(37, 50);
  if (choice == 1) return whole;
  if (choice == 2) return small;
  return std::nullopt;
}

bool IsDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

// "yyyy/mm" of a month the date service accepts.
bool IsMonthCaption(std::u16string_view caption) {
  if (caption.size() != 7 || caption[4] != u'/') return false;
  if (!std::all_of(caption.begin(), caption.begin() + 4, IsDigit)) return false;
  if (!IsDigit(caption[5]) || !IsDigit(caption[6])) return false;
  std::u16string firstDay(caption);
  firstDay.append(u"/01");
  const DateValue date = TryDateValue(firstDay);
  return !date.failed && YearOf(date.date) >= 100 && MonthOf(date.date) >= 1 &&
         MonthOf(date.date) <= 12;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  InitDigitFont();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const SheetOptions options{.OutlineDigits = (data[0] & 1) != 0,
                             .GridLines = (data[0] & 2) != 0,
                             .OutlineGrid = (data[0] & 4) != 0,
                             .SaturdayRed = (data[0] & 8) != 0};
  std::vector<std::u16string> lines = fuzz::Lines(fuzz::Text(data + 1, size - 1));
  lines.resize(std::max<std::size_t>(lines.size(), 2));
  const std::u16string& year = lines[0];
  const std::u16string& month = lines[1];
  const std::vector<HolidayEntry> entries(lines.begin() + 2, lines.end());

  SheetCanvas canvas(Background);
  const auto caption = DrawSheet(canvas, options, year, month, entries);

  for (std::int32_t y = 0; y < SheetCanvas::Height; ++y) {
    for (std::int32_t x = 0; x < SheetCanvas::Width; ++x) {
      const Rgb pixel = canvas.PixelAt(x, y);
      if (y >= FirstBlankRow) {
        fuzz::Check(pixel == Background);
      } else {
        fuzz::Check(pixel == Background || pixel == Black || pixel == White || pixel == Red ||
                    pixel == Blue);
      }
    }
  }

  if (caption) {
    fuzz::Check(IsMonthCaption(*caption));
  } else {
    // Without a month only the grid is drawn, exactly as for empty boxes.
    SheetCanvas gridOnly(Background);
    fuzz::Check(!DrawSheet(gridOnly, options, u"", u"", std::span<const HolidayEntry>{}));
    fuzz::Check(canvas.AllPixels() == gridOnly.AllPixels());
  }

  // The sheet clears nothing and keeps no state, so a second drawing changes no pixel.
  const SheetCanvas::Pixels once = canvas.AllPixels();
  fuzz::Check(DrawSheet(canvas, options, year, month, entries) == caption);
  fuzz::Check(canvas.AllPixels() == once);

  SheetCanvas reference(Background);
  fuzz::Check(testing::ReferenceDrawSheet(reference, options, year, month, entries) == caption);
  fuzz::Check(reference.AllPixels() == once);

  // Reset and drawn in one call over the sheet before, and in two calls, over a background.
  const BackgroundPicture picture = PictureOf((data[0] >> 4) & 3);
  const Rgb colour = (data[0] & 0x40) != 0 ? White : Background;
  SheetCanvas expected(colour);
  ResetCanvas(expected, picture);
  testing::ReferenceDrawSheet(expected, options, year, month, entries);
  SheetCanvas combined(colour);
  combined.WritablePixels() = once;
  DrawingMemory memory;
  fuzz::Check(ResetAndDrawSheet(combined, picture, options, year, month, ReadHolidayFields(entries),
                                memory) == caption);
  fuzz::Check(combined.AllPixels() == expected.AllPixels());
  SheetCanvas separate(colour);
  separate.WritablePixels() = once;
  ResetCanvas(separate, picture);
  fuzz::Check(DrawSheet(separate, options, year, month, entries) == caption);
  fuzz::Check(separate.AllPixels() == expected.AllPixels());
  return 0;
}
