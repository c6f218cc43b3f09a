#include "image/picture_reader.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "image/background_from_image.h"
#include "tests/image/test_pictures.h"

namespace calsheet {
namespace {

using test_pictures::Numbered;
using test_pictures::Under;

class ReadImageFileTest : public ::testing::Test {
 protected:
  QString Path(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }
  // A path as the tool hands it over: the bytes of the name.
  static std::string Bytes(const QString& path) { return QFile::encodeName(path).toStdString(); }
  QTemporaryDir folder_;
};

TEST_F(ReadImageFileTest, ReadsPngBmpAndJpegByContent) {
  const QImage picture = Numbered(120, 100, QImage::Format_RGB32);
  for (const char* format : {"png", "bmp", "jpeg"}) {
    // A misleading extension: the content decides.
    const QString path = Path((std::string(format) + ".picture").c_str());
    ASSERT_TRUE(picture.save(path, format));
    // Only the corner that the canvas shows is decoded.
    const ImageFile file = ReadImageFile(Bytes(path), QSize(101, 96));
    ASSERT_FALSE(file.image.isNull()) << format << ": " << file.error.toStdString();
    EXPECT_EQ(file.image.size(), QSize(101, 96));
    if (std::string(format) != "jpeg") {
      EXPECT_EQ(file.image.convertToFormat(QImage::Format_RGB32), picture.copy(0, 0, 101, 96))
          << format;
    }
    const ImageFile whole = ReadImageFile(Bytes(path), QSize(500, 500));
    EXPECT_EQ(whole.image.size(), picture.size()) << format;
  }
}

TEST_F(ReadImageFileTest, ReportsWhatCannotBeUsed) {
  {
    QFile text(Path("notes.png"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture\n");
  }
  {
    // The smallest GIF: readable by Qt, but not one of the formats the tool takes.
    QFile gif(Path("picture.gif"));
    ASSERT_TRUE(gif.open(QIODevice::WriteOnly));
    const unsigned char bytes[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80,
                                   0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x21, 0xF9, 0x04,
                                   0x01, 0x00, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x01,
                                   0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};
    gif.write(reinterpret_cast<const char*>(bytes), sizeof bytes);
  }
  {
    // A PNG cut short after its header.
    const QImage picture = Numbered(64, 64, QImage::Format_RGB32);
    ASSERT_TRUE(picture.save(Path("whole.png"), "png"));
    QFile whole(Path("whole.png"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    QFile cut(Path("cut.png"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(bytes.left(bytes.size() / 3));
  }
  for (const char* name : {"missing.png", "notes.png", "cut.png", "picture.gif"}) {
    const ImageFile file = ReadImageFile(Bytes(Path(name)), QSize(101, 96));
    EXPECT_TRUE(file.image.isNull()) << name;
    EXPECT_FALSE(file.error.isEmpty()) << name;
  }
  for (const QString& unopened : {Path("missing.png"), folder_.path()}) {
    EXPECT_EQ(ReadImageFile(Bytes(unopened), QSize(101, 96)).error, "cannot open the file");
  }
  EXPECT_EQ(ReadImageFile(Bytes(Path("picture.gif")), QSize(101, 96)).error,
            "not a PNG, BMP or JPEG image (it is GIF)");
}

TEST_F(ReadImageFileTest, PixelsThatRunLengthCodesSkipTakeTheFirstPaletteColour) {
  // An 8-bit run-length BMP of 200 x 150 whose codes end the picture at once: no pixel written.
  QByteArray bmp("BM");
  auto put = [&bmp](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) bmp.append(static_cast<char>(value >> (8 * i)));
  };
  put(0, 4), put(0, 4), put(14 + 40 + 2 * 4, 4);
  put(40, 4), put(200, 4), put(150, 4), put(1, 2), put(8, 2), put(1 /* BI_RLE8 */, 4), put(2, 4);
  put(0, 4), put(0, 4), put(2, 4), put(0, 4);
  put(0x0A141E, 4), put(0xFFFFFF, 4);  // the palette: (10,20,30) and white
  bmp.append('\0').append('\1');       // end of bitmap
  QFile file(Path("skipped.bmp"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bmp);
  file.close();

  // Leave freed memory of the picture's size full of another colour index, so that pixels the
  // reader never wrote would show it.
  volatile char sink = 0;
  for (int i = 0; i < 50; ++i) {
    std::vector<char> dirty(300000, '\1');
    sink = dirty[static_cast<std::size_t>(i)];
  }
  (void)sink;

  const ImageFile read = ReadImageFile(Bytes(Path("skipped.bmp")), QSize(101, 96));
  ASSERT_FALSE(read.image.isNull()) << read.error.toStdString();
  const RgbImage picture = BackgroundFromImage(read.image, White);
  ASSERT_EQ(picture.pixels.size(), 101u * 96u);
  EXPECT_EQ(std::count(picture.pixels.begin(), picture.pixels.end(), Under), 101 * 96);
}

}  // namespace
}  // namespace calsheet
