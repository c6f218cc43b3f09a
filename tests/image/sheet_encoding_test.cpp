#include "image/sheet_encoding.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>

#include "image/canvas_image.h"
#include "render/month_sheet.h"

namespace calsheet {
namespace {

std::uint32_t LittleEndianAt(const QByteArray& bytes, int offset, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i)
    value = value << 8 | static_cast<std::uint8_t>(bytes[offset + i]);
  return value;
}

SheetCanvas MarchSheet() {
  SheetCanvas canvas(Rgb{212, 208, 200});
  const std::vector<HolidayEntry> entries(NationalHolidayTable.begin(), NationalHolidayTable.end());
  DrawSheet(canvas, SheetOptions{.OutlineGrid = true}, u"2024", u"03", entries);
  return canvas;
}

// More colours than a palette holds, so the file PNG must fall back to RGB.
SheetCanvas ManyColours() {
  SheetCanvas canvas(White);
  for (std::int32_t y = 0; y < SheetCanvas::Height; ++y) {
    for (std::int32_t x = 0; x < SheetCanvas::Width; ++x) {
      canvas.SetPixel(x, y, Rgb{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7});
    }
  }
  return canvas;
}

TEST(EncodeSheet, EveryEncodingDecodesToTheCanvasPixels) {
  for (const SheetCanvas& canvas : {MarchSheet(), ManyColours()}) {
    for (const SheetEncoding encoding :
         {SheetEncoding::FilePng, SheetEncoding::ClipboardPng, SheetEncoding::Bmp}) {
      SCOPED_TRACE(static_cast<int>(encoding));
      const QByteArray bytes = EncodeSheet(canvas, encoding);
      const QImage decoded = QImage::fromData(bytes).convertToFormat(QImage::Format_RGB888);
      EXPECT_EQ(decoded, CanvasImage(canvas));
    }
  }
}

TEST(EncodeSheet, FormsOfEachEncoding) {
  const SheetCanvas sheet = MarchSheet();
  // PNG colour type, at byte 25 of the header chunk: 3 is a palette, 2 is RGB.
  EXPECT_EQ(EncodeSheet(sheet, SheetEncoding::FilePng)[25], 3);
  EXPECT_EQ(EncodeSheet(ManyColours(), SheetEncoding::FilePng)[25], 2);
  EXPECT_EQ(EncodeSheet(sheet, SheetEncoding::ClipboardPng)[25], 2);

  const QByteArray bmp = EncodeSheet(sheet, SheetEncoding::Bmp);
  ASSERT_TRUE(bmp.startsWith("BM"));
  EXPECT_EQ(LittleEndianAt(bmp, 18, 4), 101u);  // width
  EXPECT_EQ(LittleEndianAt(bmp, 22, 4), 96u);   // height, bottom-up
  EXPECT_EQ(LittleEndianAt(bmp, 28, 2), 24u);   // bits per pixel
  EXPECT_EQ(LittleEndianAt(bmp, 30, 4), 0u);    // no compression
}

}  // namespace
}  // namespace calsheet
