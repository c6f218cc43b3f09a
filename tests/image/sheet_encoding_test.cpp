#include "image/sheet_encoding.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <cstdint>
#include <iterator>
#include <span>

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

// `colours` different colours, the first on the white background, scattered so that neighbours
// differ.
SheetCanvas Colours(int colours) {
  SheetCanvas canvas(White);
  for (int i = 1; i < colours; ++i) {
    const int at = i * 37 % (SheetCanvas::Width * SheetCanvas::Height);
    canvas.SetPixel(at % SheetCanvas::Width, at / SheetCanvas::Width,
                    Rgb{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8), 99});
  }
  return canvas;
}

QImage Decoded(std::span<const std::uint8_t> bytes) {
  return QImage::fromData(bytes.data(), static_cast<int>(bytes.size()))
      .convertToFormat(QImage::Format_RGB888);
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

// One encoder keeps its compressor and buffers from sheet to sheet, as a batch uses it; nothing of
// one sheet may show in the next, in either direction between palette and RGB.
TEST(SheetEncoder, EachOfManySheetsDecodesToItsCanvas) {
  const SheetCanvas sheets[] = {MarchSheet(), ManyColours(), Colours(256),
                                Colours(257), Colours(2),    MarchSheet()};
  for (const SheetEncoding encoding :
       {SheetEncoding::FilePng, SheetEncoding::ClipboardPng, SheetEncoding::Bmp}) {
    SheetEncoder encoder(encoding);
    for (std::size_t i = 0; i < std::size(sheets); ++i) {
      SCOPED_TRACE(testing::Message()
                   << "encoding " << static_cast<int>(encoding) << ", sheet " << i);
      EXPECT_EQ(Decoded(encoder.Encode(sheets[i])), CanvasImage(sheets[i]));
    }
  }
}

// Up to 256 colours a palette, packed as tightly as the colours allow; beyond that RGB.
TEST(SheetEncoder, FilePngIsAPaletteUpTo256Colours) {
  struct Case {
    int colours;
    int colourType;  // at byte 25, in the header chunk
    int bitDepth;    // at byte 24
  };
  SheetEncoder encoder(SheetEncoding::FilePng);
  for (const Case c : {Case{1, 3, 1}, Case{2, 3, 1}, Case{3, 3, 2}, Case{4, 3, 2}, Case{5, 3, 4},
                       Case{16, 3, 4}, Case{17, 3, 8}, Case{256, 3, 8}, Case{257, 2, 8}}) {
    SCOPED_TRACE(c.colours);
    const SheetCanvas canvas = Colours(c.colours);
    const auto bytes = encoder.Encode(canvas);
    ASSERT_GT(bytes.size(), 25u);
    EXPECT_EQ(bytes[25], c.colourType);
    EXPECT_EQ(bytes[24], c.bitDepth);
    EXPECT_EQ(Decoded(bytes), CanvasImage(canvas));
  }
}

// A picture of `colours` colours in runs of one to five pixels, its rows in pairs, so that runs
// end in every place of a packed byte and rows repeat.
RgbImage Runs(std::int32_t width, std::int32_t height, int colours) {
  RgbImage picture{width, height, {}};
  for (std::int32_t y = 0; y < height; ++y) {
    int run = y / 2 % 5;
    int colour = y / 2 % colours;
    for (std::int32_t x = 0; x < width; ++x) {
      if (run-- == 0) {
        run = (x + y / 2) % 5;
        colour = (colour + 1 + x) % colours;
      }
      picture.pixels.push_back(
          Rgb{static_cast<std::uint8_t>(colour), static_cast<std::uint8_t>(colour >> 8), 200});
    }
  }
  return picture;
}

RgbPixels View(const RgbImage& picture) {
  return {picture.pixels.data(), picture.width, picture.height};
}

// Each decoded pixel is the picture's pixel at (x / N, y / N): every pixel an N x N block.
::testing::AssertionResult DecodesAsBlocks(std::span<const std::uint8_t> file,
                                           const RgbImage& picture, std::int32_t scale) {
  const QImage decoded = Decoded(file);
  if (decoded.size() != QSize(picture.width * scale, picture.height * scale)) {
    return ::testing::AssertionFailure()
           << "decoded as " << decoded.width() << "x" << decoded.height();
  }
  for (int y = 0; y < decoded.height(); ++y) {
    const auto* line = decoded.constScanLine(y);
    for (int x = 0; x < decoded.width(); ++x) {
      const Rgb want = picture.At(x / scale, y / scale);
      if (line[3 * x] != want.r || line[3 * x + 1] != want.g || line[3 * x + 2] != want.b) {
        return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ") differs";
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// Every packing of the palette and RGB, at scales that leave packed bytes part filled, one
// encoder and one buffer for all, larger pictures after smaller ones and the other way round.
TEST(SheetEncoder, ScaledPicturesDecodeAsBlocksOfTheirPixels) {
  struct Case {
    std::int32_t width, height;
    int colours;
  };
  const Case pictures[] = {{7, 5, 2}, {13, 4, 3}, {1, 1, 1}, {11, 6, 9}, {9, 7, 40}, {23, 8, 300}};
  for (const SheetEncoding encoding :
       {SheetEncoding::FilePng, SheetEncoding::ClipboardPng, SheetEncoding::Bmp}) {
    SheetEncoder encoder(encoding);
    std::vector<std::uint8_t> room;
    for (const std::int32_t scale : {1, 2, 3, 5, 16, 1}) {
      for (const Case& c : pictures) {
        SCOPED_TRACE(testing::Message()
                     << "encoding " << static_cast<int>(encoding) << ", " << c.width << "x"
                     << c.height << " of " << c.colours << " colours at scale " << scale);
        const RgbImage picture = Runs(c.width, c.height, c.colours);
        EXPECT_TRUE(DecodesAsBlocks(encoder.Encode(View(picture), scale, room), picture, scale));
      }
    }
  }
}

// Larger than one batch of scanlines, and than the room a file starts with: noise that does not
// compress.
TEST(SheetEncoder, LargePicturesAreCompressedInPieces) {
  RgbImage noise{1400, 1100, {}};
  std::uint32_t state = 1;
  for (int i = 0; i < noise.width * noise.height; ++i) {
    state = state * 1664525u + 1013904223u;
    noise.pixels.push_back(Rgb{static_cast<std::uint8_t>(state >> 24),
                               static_cast<std::uint8_t>(state >> 16),
                               static_cast<std::uint8_t>(state >> 8)});
  }
  const RgbImage runs = Runs(300, 200, 5);
  for (const SheetEncoding encoding : {SheetEncoding::FilePng, SheetEncoding::ClipboardPng}) {
    SCOPED_TRACE(static_cast<int>(encoding));
    SheetEncoder encoder(encoding);
    std::vector<std::uint8_t> room;
    EXPECT_TRUE(DecodesAsBlocks(encoder.Encode(View(noise), 1, room), noise, 1));
    EXPECT_TRUE(DecodesAsBlocks(encoder.Encode(View(runs), 11, room), runs, 11));
  }
}

// A buffer kept from a larger file gives the same bytes as a fresh encoder.
TEST(SheetEncoder, ARoomLargerThanTheFileAndNotCleanLeavesNoTrace) {
  for (const SheetEncoding encoding :
       {SheetEncoding::FilePng, SheetEncoding::ClipboardPng, SheetEncoding::Bmp}) {
    SheetEncoder encoder(encoding);
    std::vector<std::uint8_t> room(1 << 20, 0xAB);  // larger than a sheet, and not clean
    const SheetCanvas sheet = MarchSheet();
    const auto bytes = encoder.Encode(sheet.View(), 1, room);
    const QByteArray file = EncodeSheet(sheet, encoding);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(bytes.data()),
                         static_cast<qsizetype>(bytes.size())),
              file)
        << static_cast<int>(encoding);
  }
}

TEST(EncodeSheet, FormsOfEachEncoding) {
  const SheetCanvas sheet = MarchSheet();
  // PNG colour type, at byte 25 of the header chunk: 3 is a palette, 2 is RGB.
  EXPECT_EQ(EncodeSheet(sheet, SheetEncoding::FilePng)[25], 3);
  EXPECT_EQ(EncodeSheet(ManyColours(), SheetEncoding::FilePng)[25], 2);
  EXPECT_EQ(EncodeSheet(sheet, SheetEncoding::ClipboardPng)[25], 2);

  const QByteArray bmp = EncodeSheet(sheet, SheetEncoding::Bmp);
  // Rows of 303 bytes padded to 304, after the 14-byte file header and the 40-byte info header.
  ASSERT_EQ(bmp.size(), 54 + 304 * 96);
  ASSERT_TRUE(bmp.startsWith("BM"));
  EXPECT_EQ(LittleEndianAt(bmp, 2, 4), 54u + 304u * 96u);  // file size
  EXPECT_EQ(LittleEndianAt(bmp, 10, 4), 54u);              // where the pixels start
  EXPECT_EQ(LittleEndianAt(bmp, 14, 4), 40u);              // info header size
  EXPECT_EQ(LittleEndianAt(bmp, 18, 4), 101u);             // width
  EXPECT_EQ(LittleEndianAt(bmp, 22, 4), 96u);              // height, bottom-up
  EXPECT_EQ(LittleEndianAt(bmp, 28, 2), 24u);              // bits per pixel
  EXPECT_EQ(LittleEndianAt(bmp, 30, 4), 0u);               // no compression

  // Byte for byte what Qt's own writer made of the picture, resolution fields included, so that
  // files and the clipboard carry the BMP they always have.
  QByteArray qtBmp;
  QBuffer buffer(&qtBmp);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(CanvasImage(sheet).save(&buffer, "BMP"));
  EXPECT_EQ(bmp, qtBmp);
}

}  // namespace
}  // namespace calsheet
