// The drawing, stepping and clipboard buttons.

#include <QAccessible>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QtEndian>
#include <QtTest>
#include <optional>

#include "form_test_support.h"
#include "tests/support/form_input.h"
#include "tests/support/rgb_image_of.h"
#include "ui/background_box.h"
#include "ui/text_box.h"

using namespace calsheet;
using namespace calsheet::test;

namespace {

// A picture in which every pixel differs from its neighbours, so any shift or scaling shows.
QImage Pattern(int width, int height, QImage::Format format = QImage::Format_RGB32) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      image.setPixel(x, y, qRgb(x * 2 % 256, y * 2 % 256, (x * 7 + y * 3) % 256));
  }
  return image.convertToFormat(format);
}

void OfferImage(const QImage& image) {
  auto* data = new QMimeData;
  data->setImageData(image);
  QGuiApplication::clipboard()->setMimeData(data);
}

// The canvas that a paste of `image` must give: its top-left part, the background elsewhere.
RgbImage TopLeftOf(const QImage& image) {
  return RgbImageOf(image.copy(0, 0, std::min(image.width(), SheetCanvas::Width),
                               std::min(image.height(), SheetCanvas::Height)));
}

QImage ClipboardPicture(const QString& format) {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return QImage::fromData(data->data(format)).convertToFormat(QImage::Format_RGB888);
}

}  // namespace

class SheetCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void execIncDrawsThenSteps_data() {
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("caption");  // after the drawing
    QTest::addColumn<QString>("yearAfter");
    QTest::addColumn<QString>("monthAfter");
    QTest::newRow("November") << "2001"
                              << "11"
                              << "2001/11"
                              << "2001"
                              << "12";
    QTest::newRow("December rolls over") << "2001"
                                         << "12"
                                         << "2001/12"
                                         << "2002"
                                         << "01";
    QTest::newRow("one-digit month") << "2001"
                                     << "9"
                                     << "2001/09"
                                     << "2001"
                                     << "10";
    QTest::newRow("month 13 counts on") << "2001"
                                        << "13"
                                        << "2001/03"
                                        << "2001"
                                        << "14";
    QTest::newRow("empty month") << "2001"
                                 << ""
                                 << "2001/03"
                                 << "2001"
                                 << "01";
    QTest::newRow("letters") << "2001"
                             << "ab"
                             << "2001/03"
                             << "2001"
                             << "01";
    QTest::newRow("negative month") << "2001"
                                    << "-5"
                                    << "2001/03"
                                    << "2001"
                                    << "-04";
    QTest::newRow("empty year, December") << ""
                                          << "12"
                                          << "2001/03"
                                          << "0001"
                                          << "01";
    QTest::newRow("year 9999 steps to 10000") << "9999"
                                              << "12"
                                              << "9999/12"
                                              << "10000"
                                              << "01";
  }
  void execIncDrawsThenSteps() {
    QFETCH(QString, year);
    QFETCH(QString, month);
    QFETCH(QString, caption);
    QFETCH(QString, yearAfter);
    QFETCH(QString, monthAfter);
    Form1 form(March2001);
    form.Text1->SetText(year.toStdU16String());
    form.Text2->SetText(month.toStdU16String());
    QTest::mouseClick(form.Command7, Qt::LeftButton);
    QCOMPARE(form.windowTitle(), caption);
    QCOMPARE(Shown(form), Expected(form.Canvas().BackgroundColour(), std::nullopt,
                                   year.toStdU16String(), month.toStdU16String()));
    QCOMPARE(form.Text1->text(), yearAfter);
    QCOMPARE(form.Text2->text(), monthAfter);
    QVERIFY(form.Command7->isEnabled());
  }

  void yearBeyond9999IsKeptAndDrawsOnlyTheGrid() {
    Form1 form(March2001);
    form.Text1->SetText(u"9999");
    form.Text2->SetText(u"12");
    QTest::mouseClick(form.Command7, Qt::LeftButton);
    QCOMPARE(form.Text1->text(), u"10000"_qs);
    QTest::mouseClick(form.Command7, Qt::LeftButton);
    QCOMPARE(form.windowTitle(), u"9999/12"_qs);
    const Rgb background = form.Canvas().BackgroundColour();
    QCOMPARE(Shown(form), Expected(background, std::nullopt, u"10000", u"01"));
    QCOMPARE(Shown(form), Expected(background, std::nullopt, u"", u""));
    QCOMPARE(form.Text2->text(), u"02"_qs);
  }

  void execIncLeavesTheFocusOnItsButton() {
    Form1 form(March2001);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.Text1->setFocus();
    QTest::mouseClick(form.Command7, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), form.Command7);
  }

  void execTwiceGivesThePictureOfOnce() {
    Form1 form(March2001);
    form.Text2->SetText(u"06");
    form.Check3->setChecked(true);
    form.Check4->setChecked(true);
    QTest::mouseClick(form.Command4, Qt::LeftButton);
    QTest::mouseClick(form.Command4, Qt::LeftButton);
    const SheetOptions options{.OutlineGrid = true, .SaturdayRed = true};
    QCOMPARE(Shown(form), Expected(form.Canvas().BackgroundColour(), std::nullopt, u"2001", u"06",
                                   NationalEntries(), options));
    QCOMPARE(form.windowTitle(), u"2001/06"_qs);
    QCOMPARE(form.Text2->text(), u"06"_qs);
    QVERIFY(form.Command4->isEnabled());
  }

  // September 6440 has no crossing in the searched days, so it shows the autumnal day the window
  // stored last, as an entry naming that day would: the 18th after 6439, the 23rd after the
  // startup's 2001. Each window keeps its own for its life, whatever another drew meanwhile.
  void eachWindowKeepsItsOwnEquinoxDays() {
    Form1 drawing6439(March2001);
    Form1 fresh(March2001);
    const auto drawAt = [](Form1& form, std::u16string_view year, std::u16string_view month) {
      form.Text1->SetText(year);
      form.Text2->SetText(month);
      QTest::mouseClick(form.Command4, Qt::LeftButton);
    };
    const auto withDay = [](const char16_t* entry) {
      std::vector<HolidayEntry> entries = NationalEntries();
      entries.emplace_back(entry);
      return entries;
    };
    const Rgb background = fresh.Canvas().BackgroundColour();

    drawAt(drawing6439, u"6439", u"09");
    drawAt(drawing6439, u"6440", u"09");
    drawAt(fresh, u"6440", u"09");
    QCOMPARE(Shown(drawing6439),
             Expected(background, std::nullopt, u"6440", u"09", withDay(u"09/18  stored")));
    QCOMPARE(Shown(fresh),
             Expected(background, std::nullopt, u"6440", u"09", withDay(u"09/23  stored")));

    // Still the window's own after the other window stored another day.
    drawAt(fresh, u"2012", u"09");
    drawAt(drawing6439, u"6440", u"09");
    QCOMPARE(Shown(drawing6439),
             Expected(background, std::nullopt, u"6440", u"09", withDay(u"09/18  stored")));
  }

  void copyPutsTheCanvasItself() {
    QGuiApplication::clipboard()->setText(u"old"_qs);
    Form1 form(March2001);
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    const QImage sheet = Expected(form.Canvas().BackgroundColour(), std::nullopt, u"2001", u"03");
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(!data->hasText());
    QCOMPARE(ClipboardPicture(u"image/png"_qs), sheet);
    QCOMPARE(ClipboardPicture(u"image/bmp"_qs), sheet);
    QCOMPARE(qvariant_cast<QImage>(data->imageData()).convertToFormat(QImage::Format_RGB888),
             sheet);

    // An uncompressed 24-bit bitmap, as other programs expect a device-independent bitmap.
    const QByteArray bmp = data->data(u"image/bmp"_qs);
    QVERIFY(bmp.startsWith("BM"));
    const auto at = [&](int offset) { return bmp.constData() + offset; };
    QCOMPARE(qFromLittleEndian<qint32>(at(18)), 101);
    QCOMPARE(qFromLittleEndian<qint32>(at(22)), 96);
    QCOMPARE(qFromLittleEndian<quint16>(at(28)), quint16(24));
    QCOMPARE(qFromLittleEndian<quint32>(at(30)), quint32(0));
    QCOMPARE(ClipboardPicture(u"image/png"_qs), Shown(form));
  }

  void pasteShowsTheTopLeftOfThePictureBare_data() {
    QTest::addColumn<QImage>("image");
    QTest::addColumn<QString>("offeredAs");
    QTest::newRow("200x150 as image") << Pattern(200, 150) << "";
    QTest::newRow("200x150 as PNG") << Pattern(200, 150) << "image/png";
    QTest::newRow("200x150 as BMP") << Pattern(200, 150) << "image/bmp";
    QTest::newRow("50x40 as image") << Pattern(50, 40) << "";
    QTest::newRow("50x40 as BMP") << Pattern(50, 40) << "image/bmp";
    QTest::newRow("palette PNG") << Pattern(120, 100, QImage::Format_Indexed8) << "image/png";
    QTest::newRow("named wrongly") << Pattern(101, 96) << "image/jpeg-but-png";
  }
  void pasteShowsTheTopLeftOfThePictureBare() {
    QFETCH(QImage, image);
    QFETCH(QString, offeredAs);
    Form1 form(March2001);
    if (offeredAs.isEmpty()) {
      OfferImage(image);
    } else if (offeredAs == u"image/jpeg-but-png"_qs) {
      Offer(u"image/jpeg"_qs, Encoded(image, "PNG"));
    } else {
      Offer(offeredAs, Encoded(image, offeredAs == u"image/png"_qs ? "PNG" : "BMP"));
    }
    QTest::mouseClick(form.Command3, Qt::LeftButton);

    const Rgb background = form.Canvas().BackgroundColour();
    const RgbImage topLeft = TopLeftOf(image);
    QVERIFY(form.Picture2->Picture().has_value());
    QCOMPARE(form.Picture2->Picture()->width, topLeft.width);
    QCOMPARE(form.Picture2->Picture()->height, topLeft.height);
    QVERIFY(form.Picture2->Picture()->pixels == topLeft.pixels);
    SheetCanvas bare(background);
    ResetCanvas(bare, topLeft);
    QCOMPARE(Shown(form), CanvasImage(bare));
    QCOMPARE(form.windowTitle(), u"2001/03"_qs);

    // Copy now puts exactly the pasted pixels, without a sheet.
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    QCOMPARE(ClipboardPicture(u"image/png"_qs), CanvasImage(bare));

    // The next drawing draws over the pasted picture, the background colour elsewhere.
    QTest::mouseClick(form.Command4, Qt::LeftButton);
    QCOMPARE(Shown(form), Expected(background, topLeft, u"2001", u"03"));
  }

  void transparentPixelsShowTheBackgroundColour() {
    QImage image(20, 10, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    image.setPixel(3, 4, qRgba(10, 20, 30, 255));
    Form1 form(March2001);
    Offer(u"image/png"_qs, Encoded(image, "PNG"));
    QTest::mouseClick(form.Command3, Qt::LeftButton);
    const Rgb background = form.Canvas().BackgroundColour();
    QCOMPARE(form.Canvas().PixelAt(0, 0), background);
    QCOMPARE(form.Canvas().PixelAt(3, 4), (Rgb{10, 20, 30}));
  }

  void pasteWithoutADecodablePictureChangesNothing_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("text only") << "text/plain" << QByteArray("2001/03");
    QTest::newRow("nothing") << "" << QByteArray();
    QTest::newRow("garbage as PNG") << "image/png" << QByteArray("\x89PNG not really", 15);
    QTest::newRow("garbage as BMP") << "image/bmp" << QByteArray("BMxxxxxxxxxxxxxxxxxxxxxx");
    // A header that claims 60000 x 60000 pixels, far more than can be decoded safely.
    QByteArray huge = Encoded(Pattern(1, 1), "BMP");
    qToLittleEndian<qint32>(60000, huge.data() + 18);
    qToLittleEndian<qint32>(60000, huge.data() + 22);
    QTest::newRow("too large") << "image/png" << huge;
  }
  void pasteWithoutADecodablePictureChangesNothing() {
    QFETCH(QString, format);
    QFETCH(QByteArray, bytes);
    Form1 form(March2001);
    OfferImage(Pattern(30, 30));
    QTest::mouseClick(form.Command3, Qt::LeftButton);
    QTest::mouseClick(form.Command4, Qt::LeftButton);
    const QImage before = Shown(form);
    const BackgroundPicture background = form.Picture2->Picture();

    if (format.isEmpty()) {
      QGuiApplication::clipboard()->clear();
    } else {
      Offer(format, bytes);
    }
    QTest::mouseClick(form.Command3, Qt::LeftButton);
    QCOMPARE(Shown(form), before);
    QVERIFY(form.Picture2->Picture()->pixels == background->pixels);
  }

  void secondPasteReplacesTheBackground() {
    Form1 form(March2001);
    OfferImage(Pattern(200, 150));
    QTest::mouseClick(form.Command3, Qt::LeftButton);
    QTest::mouseClick(form.Command4, Qt::LeftButton);
    const QImage other = Pattern(150, 120).mirrored(true, false);
    OfferImage(other);
    QTest::mouseClick(form.Command3, Qt::LeftButton);
    SheetCanvas bare(form.Canvas().BackgroundColour());
    ResetCanvas(bare, TopLeftOf(other));
    QCOMPARE(Shown(form), CanvasImage(bare));
    QVERIFY(form.Picture2->Picture()->pixels == TopLeftOf(other).pixels);
  }

  // A reader is told of the sheet while one is shown, and of nothing once a paste or a month
  // without a first day leaves the picture without one; the next drawing tells it again.
  void thePictureDescribesOnlyASheetItShows_data() {
    QTest::addColumn<QString>("clearedBy");
    QTest::newRow("GP Paste") << "paste";
    QTest::newRow("no first day") << "year x";
  }
  void thePictureDescribesOnlyASheetItShows() {
    QFETCH(QString, clearedBy);
    Form1 form(March2001);
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(form.Picture1);
    QVERIFY(picture != nullptr);
    QCOMPARE(picture->role(), QAccessible::Graphic);
    const auto read = [&] {
      return QStringList{picture->text(QAccessible::Name), picture->text(QAccessible::Description)};
    };
    const QStringList sheet{u"Calendar sheet 2001/03"_qs,
                            u"2001/03: holidays 20 春分の日; Sundays 4, 11, 18, 25"_qs};
    QCOMPARE(read(), sheet);

    if (clearedBy == u"paste"_qs) {
      OfferImage(Pattern(200, 150));
      QTest::mouseClick(form.Command3, Qt::LeftButton);
    } else {
      form.Text1->SetText(u"x");
      QTest::mouseClick(form.Command4, Qt::LeftButton);
    }
    QCOMPARE(read(), (QStringList{u"Calendar sheet"_qs, QString()}));

    form.Text1->SetText(u"2001");
    QTest::mouseClick(form.Command4, Qt::LeftButton);
    QCOMPARE(read(), sheet);
  }

  void pasteOfAnEightThousandSquarePicture() {
    QImage image(8000, 8000, QImage::Format_RGB32);
    image.fill(qRgb(0, 128, 0));
    QPainter(&image).fillRect(0, 0, 101, 96, QColor(200, 100, 50));
    image.setPixel(100, 95, qRgb(1, 2, 3));
    Form1 form(March2001);
    Offer(u"image/png"_qs, Encoded(image, "PNG"));
    image = QImage();
    QTest::mouseClick(form.Command3, Qt::LeftButton);
    QVERIFY(form.Picture2->Picture().has_value());
    QCOMPARE(form.Canvas().PixelAt(0, 0), (Rgb{200, 100, 50}));
    QCOMPARE(form.Canvas().PixelAt(100, 95), (Rgb{1, 2, 3}));
  }
};

QTEST_MAIN(SheetCommandsTest)
#include "sheet_commands_test.moc"
