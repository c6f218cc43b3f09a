// Hostile input through the window: huge and unusual texts, number texts the boxes do not expect,
// and clipboard pictures that are tiny, huge, cut short or lying about their size.

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPushButton>
#include <QtEndian>
#include <QtTest>
#include <array>
#include <cstdint>
#include <vector>

#include "form_test_support.h"
#include "tests/support/form_input.h"
#include "tests/support/rgb_image_of.h"
#include "ui/background_box.h"
#include "ui/sorted_list_box.h"
#include "ui/text_box.h"

using namespace calsheet;
using namespace calsheet::test;

namespace {

std::vector<HolidayEntry> Entries(const SortedListBox& list) {
  std::vector<HolidayEntry> entries;
  for (std::size_t i = 0; i < list.Count(); ++i) entries.push_back(list.ItemAt(i));
  return entries;
}

// --- A PNG of 10000 x 10000 pixels written in a few milliseconds: encoding it through QImage
// takes seconds. Its rows are a handful of literal bytes and long repeats, which a deflate block
// with the fixed code tables says in a few bits each.

constexpr int HugeSide = 10000;
constexpr int CornerWidth = 60;  // the coloured corner, smaller than the canvas in both ways
constexpr int CornerHeight = 50;
constexpr std::array<std::uint8_t, 3> Field{0, 128, 0};

QRgb HugePixel(int x, int y) {
  if (x < CornerWidth && y < CornerHeight) return qRgb(4 * x, 100, 200 - x);
  return qRgb(Field[0], Field[1], Field[2]);
}

class DeflateWriter {
 public:
  DeflateWriter() {
    Bits(1, 1);  // the last block
    Bits(1, 2);  // fixed code tables
  }

  void Literal(std::uint8_t byte) {
    if (byte < 144) {
      Code(0x30 + byte, 8);
    } else {
      Code(0x190 + byte - 144, 9);
    }
    Sum(byte, 1);
    last_ = {last_[1], last_[2], byte};
  }

  // `count` (at least 3) bytes that repeat the `distance` (1 or 3) bytes before them.
  void Repeat(int distance, std::int64_t count) {
    std::array<std::uint8_t, 3> cycle{};
    for (int i = 0; i < distance; ++i) cycle[i] = last_[3 - distance + i];
    if (distance == 1) {
      Sum(cycle[0], count);
    } else {
      for (std::int64_t i = 0; i < count; ++i) Sum(cycle[i % distance], 1);
    }
    for (int k = 0; k < 3; ++k) last_[k] = cycle[(count - 3 + k) % distance];
    while (count > 0) {
      std::int64_t length = std::min<std::int64_t>(count, 258);
      if (count - length > 0 && count - length < 3) length = count - 3;
      Length(static_cast<int>(length));
      Code(distance == 1 ? 0 : 2, 5);  // the distance codes of 1 and 3 have no extra bits
      count -= length;
    }
  }

  // The zlib stream: header, the block, its end and the Adler-32 of the bytes it holds.
  QByteArray Finish() {
    Code(0, 7);  // end of block
    if (filled_ > 0) bytes_.append(static_cast<char>(pending_));
    QByteArray stream("\x78\x01", 2);
    stream.append(bytes_);
    const std::uint32_t adler = (sum2_ << 16) | sum1_;
    for (int shift = 24; shift >= 0; shift -= 8) stream.append(static_cast<char>(adler >> shift));
    return stream;
  }

 private:
  static constexpr std::uint32_t Modulus = 65521;

  void Sum(std::uint8_t byte, std::int64_t times) {
    if (byte == 0) {
      // Zeros leave the first sum as it is and add it to the second once each.
      sum2_ = static_cast<std::uint32_t>(
          (sum2_ + static_cast<std::uint64_t>(times % Modulus) * sum1_) % Modulus);
      return;
    }
    for (std::int64_t i = 0; i < times; ++i) {
      sum1_ = (sum1_ + byte) % Modulus;
      sum2_ = (sum2_ + sum1_) % Modulus;
    }
  }

  void Length(int length) {
    static constexpr std::array<int, 29> base{3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                              15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                              67, 83, 99, 115, 131, 163, 195, 227, 258};
    static constexpr std::array<int, 29> extra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                               2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    int index = 28;
    while (base[index] > length) --index;
    const int symbol = 257 + index;
    if (symbol < 280) {
      Code(symbol - 256, 7);
    } else {
      Code(0xC0 + symbol - 280, 8);
    }
    Bits(static_cast<std::uint32_t>(length - base[index]), extra[index]);
  }

  // Huffman codes go out from their first bit on; everything else from its lowest bit.
  void Code(std::uint32_t code, int length) {
    std::uint32_t reversed = 0;
    for (int i = 0; i < length; ++i) reversed |= ((code >> i) & 1) << (length - 1 - i);
    Bits(reversed, length);
  }

  void Bits(std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) {
      pending_ |= ((value >> i) & 1) << filled_;
      if (++filled_ == 8) {
        bytes_.append(static_cast<char>(pending_));
        pending_ = 0;
        filled_ = 0;
      }
    }
  }

  QByteArray bytes_;
  std::uint32_t pending_ = 0;
  int filled_ = 0;
  std::uint32_t sum1_ = 1, sum2_ = 0;
  std::array<std::uint8_t, 3> last_{};  // the last three bytes, the latest last
};

std::uint32_t Crc32(const QByteArray& bytes) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (const char c : bytes) {
    crc ^= static_cast<std::uint8_t>(c);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
  }
  return ~crc;
}

void AppendChunk(QByteArray& png, const char* type, const QByteArray& content) {
  char length[4];
  qToBigEndian<quint32>(static_cast<quint32>(content.size()), length);
  png.append(length, 4);
  const QByteArray typed = QByteArray(type, 4) + content;
  png.append(typed);
  char crc[4];
  qToBigEndian<quint32>(Crc32(typed), crc);
  png.append(crc, 4);
}

// 8-bit RGB, every pixel as HugePixel says.
QByteArray HugePng() {
  DeflateWriter deflate;
  const auto fieldRow = [&](std::int64_t from) {
    for (const std::uint8_t channel : Field) deflate.Literal(channel);
    deflate.Repeat(3, 3 * (HugeSide - from) - 3);
  };
  for (int y = 0; y < HugeSide; ++y) {
    if (y == 0 || y == CornerHeight) {
      deflate.Literal(0);  // no filter
      const int corner = y == 0 ? CornerWidth : 0;
      for (int x = 0; x < corner; ++x) {
        const QRgb pixel = HugePixel(x, y);
        deflate.Literal(static_cast<std::uint8_t>(qRed(pixel)));
        deflate.Literal(static_cast<std::uint8_t>(qGreen(pixel)));
        deflate.Literal(static_cast<std::uint8_t>(qBlue(pixel)));
      }
      fieldRow(corner);
    } else {
      // Filter "up": the same as the row above, so every byte is 0.
      deflate.Literal(2);
      deflate.Literal(0);
      deflate.Repeat(1, 3 * HugeSide - 1);
    }
  }
  QByteArray header(13, '\0');
  qToBigEndian<quint32>(HugeSide, header.data());
  qToBigEndian<quint32>(HugeSide, header.data() + 4);
  header[8] = 8;  // bits per channel
  header[9] = 2;  // RGB
  QByteArray png("\x89PNG\r\n\x1a\n", 8);
  AppendChunk(png, "IHDR", header);
  AppendChunk(png, "IDAT", deflate.Finish());
  AppendChunk(png, "IEND", {});
  return png;
}

QImage HugeCorner() {
  QImage corner(SheetCanvas::Width, SheetCanvas::Height, QImage::Format_RGB32);
  for (int y = 0; y < corner.height(); ++y) {
    for (int x = 0; x < corner.width(); ++x) corner.setPixel(x, y, HugePixel(x, y));
  }
  return corner;
}

// --- Broken pictures.

QImage Pattern(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x * 2 % 256, y * 3 % 256, 77));
  }
  return image;
}

// Cut inside its pixel data.
QByteArray TruncatedPng() {
  const QByteArray whole = Encoded(Pattern(120, 100), "PNG");
  return whole.left(whole.indexOf("IDAT") + 40);
}

// The header of a 3 x 2 bitmap that claims another size; the pixel rows stay those of 3 x 2.
QByteArray LyingBitmap(qint32 width, qint32 height) {
  QByteArray bmp = Encoded(Pattern(3, 2).convertToFormat(QImage::Format_RGB888), "BMP");
  qToLittleEndian<qint32>(width, bmp.data() + 18);
  qToLittleEndian<qint32>(height, bmp.data() + 22);
  return bmp;
}

// An 8-bit run-length bitmap of 200 x 150 whose codes end the picture before any pixel.
QByteArray SkippingBitmap() {
  QByteArray bmp(14 + 40 + 2 * 4 + 2, '\0');
  char* at = bmp.data();
  at[0] = 'B', at[1] = 'M';
  qToLittleEndian<quint32>(14 + 40 + 2 * 4, at + 10);
  qToLittleEndian<quint32>(40, at + 14);
  qToLittleEndian<qint32>(200, at + 18);
  qToLittleEndian<qint32>(150, at + 22);
  qToLittleEndian<quint16>(1, at + 26);
  qToLittleEndian<quint16>(8, at + 28);
  qToLittleEndian<quint32>(1, at + 30);  // BI_RLE8
  qToLittleEndian<quint32>(2, at + 46);  // colours in the palette
  qToLittleEndian<quint32>(0x0A141E, at + 54);
  qToLittleEndian<quint32>(0xFFFFFF, at + 58);
  at[63] = 1;  // end of bitmap
  return bmp;
}

}  // namespace

class HostileInputTest : public QObject {
  Q_OBJECT

 private slots:
  void commentOfAHundredThousandCharacters() {
    QString comment;
    for (int i = 0; i < 100000; ++i) comment.append(QChar(u'あ' + i % 80));
    Form1 form(March2001);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Pasted, as a user would bring in so long a text.
    QGuiApplication::clipboard()->setText(comment);
    form.Text5->setFocus();
    QTest::keyClick(form.Text5, Qt::Key_V, Qt::ControlModifier);
    form.Text3->SetText(u"12");
    form.Text4->SetText(u"26");
    QTest::mouseClick(form.Command6, Qt::LeftButton);
    // The lists paint the new entry.
    QTest::qWait(0);

    const QString entry = u"12/26  "_qs + comment;
    QCOMPARE(form.List1->Count(), NationalHolidayTable.size() + 1);
    QVERIFY(Items(*form.List1).contains(entry));

    form.Text1->SetText(u"2001");
    form.Text2->SetText(u"12");
    QTest::mouseClick(form.Command4, Qt::LeftButton);
    QCOMPARE(form.windowTitle(), u"2001/12"_qs);
    const Rgb background = form.Canvas().BackgroundColour();
    const QImage expected =
        Expected(background, std::nullopt, u"2001", u"12", Entries(*form.List1));
    // Wednesday 26 December is red only through the new entry.
    QVERIFY(expected != Expected(background, std::nullopt, u"2001", u"12"));
    QCOMPARE(Shown(form), expected);
  }

  void entriesOutsideTheBasicPlaneAndWithCombiningMarks() {
    // U+0065 U+0301 and U+00E9 look alike, U+20BB7 is a surrogate pair (D842 DFB7) that sorts
    // before U+FF71 by code units although it comes after it by code points.
    const QString combining = u"e\u0301"_qs;
    const QString precomposed = u"\u00e9"_qs;
    const QString outside = u"\U00020BB7"_qs;
    const QString halfWidth = u"\uff71"_qs;
    const QString comment = u"\U0001F38C A\u030A \U00020BB7\u0301"_qs;
    Form1 form(March2001);
    Custom(form, halfWidth, u"1"_qs, u"half-width"_qs);
    Custom(form, outside, u"1"_qs, outside + outside);
    Custom(form, precomposed, u"1"_qs, u"precomposed"_qs);
    Custom(form, combining, u"1"_qs, u"combining\u0301"_qs);
    Custom(form, u"12"_qs, u"26"_qs, comment);

    QStringList expected;
    for (const std::u16string_view entry : NationalHolidayTable) expected.append(Q(entry));
    expected.sort();  // ASCII keys: Qt's code-unit order is the ordinal order here
    expected.append(u"12/26  "_qs + comment);
    expected.append(combining + u"/01  combining\u0301"_qs);
    expected.append(precomposed + u"/01  precomposed"_qs);
    expected.append(outside + u"/01  "_qs + outside + outside);
    expected.append(halfWidth + u"/01  half-width"_qs);
    QCOMPARE(Items(*form.List1), expected);
    // Stored as typed: no normalisation joins a combining mark to its letter.
    QCOMPARE(form.List1->ItemAt(15), (u"12/26  "_qs + comment).toStdU16String());

    // Entries that name no month mark nothing; the one on 26 December is drawn red.
    form.Text1->SetText(u"2001");
    form.Text2->SetText(u"12");
    QTest::mouseClick(form.Command4, Qt::LeftButton);
    QCOMPARE(form.windowTitle(), u"2001/12"_qs);
    std::vector<HolidayEntry> entries = NationalEntries();
    entries.push_back((u"12/26  "_qs + comment).toStdU16String());
    QCOMPARE(Shown(form),
             Expected(form.Canvas().BackgroundColour(), std::nullopt, u"2001", u"12", entries));
    QCOMPARE(Shown(form), Expected(form.Canvas().BackgroundColour(), std::nullopt, u"2001", u"12",
                                   Entries(*form.List1)));
  }

  void numberTextsTheBoxesDoNotExpect_data() {
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("yearAfter");  // after "Exec&&&Inc"
    QTest::addColumn<QString>("monthAfter");
    const auto row = [](const char* name, const QString& year, const QString& month,
                        const QString& yearAfter, const QString& monthAfter) {
      QTest::newRow(name) << year << month << yearAfter << monthAfter;
    };
    // Only the month box's number counts on; the year box is read when that number is 12.
    row("month +1", u"2001"_qs, u"+1"_qs, u"2001"_qs, u"02"_qs);
    row("month 1e3", u"2001"_qs, u"1e3"_qs, u"2001"_qs, u"1001"_qs);
    row("month 0x10", u"2001"_qs, u"0x10"_qs, u"2001"_qs, u"01"_qs);
    row("month blank 12", u"2001"_qs, u" 12"_qs, u"2002"_qs, u"01"_qs);
    row("month full-width 12", u"2001"_qs, u"１２"_qs, u"2001"_qs, u"01"_qs);
    row("year +1", u"+1"_qs, u"12"_qs, u"0002"_qs, u"01"_qs);
    row("year 1e3", u"1e3"_qs, u"12"_qs, u"1001"_qs, u"01"_qs);
    row("year 0x10", u"0x10"_qs, u"12"_qs, u"0001"_qs, u"01"_qs);
    row("year blank 12", u" 12"_qs, u"12"_qs, u"0013"_qs, u"01"_qs);
    row("year full-width 12", u"１２"_qs, u"12"_qs, u"0001"_qs, u"01"_qs);
  }
  void numberTextsTheBoxesDoNotExpect() {
    QFETCH(QString, year);
    QFETCH(QString, month);
    QFETCH(QString, yearAfter);
    QFETCH(QString, monthAfter);
    Form1 form(March2001);
    // Set as the program sets texts: the month box would take only two typed characters.
    form.Text1->SetText(year.toStdU16String());
    form.Text2->SetText(month.toStdU16String());
    const QImage gridOnly = Expected(form.Canvas().BackgroundColour(), std::nullopt, u"", u"");

    QTest::mouseClick(form.Command4, Qt::LeftButton);
    QCOMPARE(Shown(form), gridOnly);
    QCOMPARE(form.windowTitle(), u"2001/03"_qs);
    QCOMPARE(form.Text1->text(), year);
    QCOMPARE(form.Text2->text(), month);

    QTest::mouseClick(form.Command7, Qt::LeftButton);
    QCOMPARE(Shown(form), gridOnly);
    QCOMPARE(form.windowTitle(), u"2001/03"_qs);
    QCOMPARE(form.Text1->text(), yearAfter);
    QCOMPARE(form.Text2->text(), monthAfter);
  }

  void picturesOfAnySizePasteTheirTopLeft_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QImage>("corner");  // the part the canvas shows
    QImage dot(1, 1, QImage::Format_RGB32);
    dot.setPixel(0, 0, qRgb(250, 5, 90));
    QTest::newRow("1 x 1 as PNG") << Encoded(dot, "PNG") << "image/png" << dot;
    QTest::newRow("1 x 1 as BMP") << Encoded(dot, "BMP") << "image/bmp" << dot;
    QTest::newRow("10000 x 10000 as PNG") << HugePng() << "image/png" << HugeCorner();
    // Pixels the codes skip take the first palette colour, not what memory held before.
    QImage skipped(101, 96, QImage::Format_RGB32);
    skipped.fill(qRgb(10, 20, 30));
    QTest::newRow("run-length BMP that skips every pixel")
        << SkippingBitmap() << "image/bmp" << skipped;
  }
  void picturesOfAnySizePasteTheirTopLeft() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, format);
    QFETCH(QImage, corner);
    Form1 form(March2001);
    Offer(format, bytes);
    bytes = QByteArray();
    QTest::mouseClick(form.Command3, Qt::LeftButton);

    const RgbImage expected = RgbImageOf(corner);
    QVERIFY(form.Picture2->Picture().has_value());
    QCOMPARE(form.Picture2->Picture()->width, expected.width);
    QCOMPARE(form.Picture2->Picture()->height, expected.height);
    QVERIFY(form.Picture2->Picture()->pixels == expected.pixels);
    SheetCanvas bare(form.Canvas().BackgroundColour());
    ResetCanvas(bare, expected);
    QCOMPARE(Shown(form), CanvasImage(bare));
  }

  void brokenPicturesChangeNothing_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("format");
    QTest::newRow("truncated PNG as PNG") << TruncatedPng() << "image/png";
    QTest::newRow("truncated PNG as BMP") << TruncatedPng() << "image/bmp";
    QTest::newRow("lying BMP as PNG") << LyingBitmap(200, 150) << "image/png";
    QTest::newRow("lying BMP as BMP") << LyingBitmap(200, 150) << "image/bmp";
    // 78 bytes that would have Qt set aside a gigabyte, within its limit.
    QTest::newRow("lying BMP of 16000 x 16000") << LyingBitmap(16000, 16000) << "image/bmp";
  }
  void brokenPicturesChangeNothing() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, format);
    Form1 form(March2001);
    auto* first = new QMimeData;
    first->setImageData(Pattern(30, 30));
    QGuiApplication::clipboard()->setMimeData(first);
    QTest::mouseClick(form.Command3, Qt::LeftButton);
    QTest::mouseClick(form.Command4, Qt::LeftButton);
    const QImage before = Shown(form);
    const RgbImage background = *form.Picture2->Picture();

    Offer(format, bytes);
    QTest::mouseClick(form.Command3, Qt::LeftButton);
    QCOMPARE(Shown(form), before);
    QVERIFY(form.Picture2->Picture()->pixels == background.pixels);
    QCOMPARE(form.windowTitle(), u"2001/03"_qs);
  }
};

QTEST_MAIN(HostileInputTest)
#include "hostile_input_test.moc"
