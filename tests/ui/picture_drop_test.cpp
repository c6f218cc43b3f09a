// Dropping pictures on the window: a picture file or image data becomes the background exactly
// as the same picture pasted does; anything else is refused and changes nothing.

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>
#include <functional>
#include <memory>

#include "drop_events.h"
#include "form_test_support.h"
#include "ui/background_box.h"
#include "ui/text_box.h"

using namespace calsheet;
using namespace calsheet::test;

namespace {

// Every pixel differs from its neighbours, so a shift or a scaling shows.
QImage Pattern(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      image.setPixel(x, y, qRgb(x * 2 % 256, y * 2 % 256, (x * 7 + y * 3) % 256));
    }
  }
  return image;
}

struct Dragged {
  std::unique_ptr<QMimeData> data = std::make_unique<QMimeData>();
  // The same picture as a paste would find it on the clipboard; none when nothing is.
  std::function<QMimeData*()> pasted;
};

using MakeDragged = std::function<Dragged(const QTemporaryDir&)>;

// A file of this content, and its bytes on the clipboard under the given format for the paste.
MakeDragged File(const QString& name, QByteArray bytes, const QString& pasteFormat) {
  return [=](const QTemporaryDir& folder) {
    Dragged dragged;
    dragged.data->setUrls({QUrl::fromLocalFile(Write(folder, name, bytes))});
    dragged.pasted = [=] {
      auto* data = new QMimeData;
      data->setData(pasteFormat, bytes);
      return data;
    };
    return dragged;
  };
}

MakeDragged Data(const QString& format, QByteArray bytes) {
  return [=](const QTemporaryDir&) {
    Dragged dragged;
    dragged.data->setData(format, bytes);
    dragged.pasted = [=] {
      auto* data = new QMimeData;
      data->setData(format, bytes);
      return data;
    };
    return dragged;
  };
}

}  // namespace

class PictureDropTest : public QObject {
  Q_OBJECT

 private slots:
  void pictureBecomesTheBackgroundAsPasted_data() {
    QTest::addColumn<MakeDragged>("make");
    QTest::addColumn<QString>("target");
    const QImage small = Pattern(50, 40);
    const QImage large = Pattern(200, 150);
    QTest::newRow("PNG file") << File("small.png", Encoded(small, "PNG"), "image/png") << "Form1";
    QTest::newRow("PNG file cut to the corner")
        << File("large.png", Encoded(large, "PNG"), "image/png") << "Form1";
    QTest::newRow("BMP file") << File("large.bmp", Encoded(large, "BMP"), "image/bmp") << "Form1";
    QTest::newRow("JPEG file") << File("photo.jpg", Encoded(large, "JPEG"), "image/jpeg")
                               << "Form1";
    // Beyond the formats that the command-line renderer takes.
    QTest::newRow("PPM file") << File("small.ppm", Encoded(small, "PPM"), "image/x-portable-pixmap")
                              << "Form1";
    QTest::newRow("PNG file under a wrong name")
        << File("picture.txt", Encoded(small, "PNG"), "image/png") << "Form1";
    QTest::newRow("PNG data") << Data("image/png", Encoded(large, "PNG")) << "Form1";
    QTest::newRow("BMP data") << Data("image/bmp", Encoded(small, "BMP")) << "Form1";
    QTest::newRow("PNG file on a text box")
        << File("small.png", Encoded(small, "PNG"), "image/png") << "Text5";
    QTest::newRow("PNG file on the picture")
        << File("small.png", Encoded(small, "PNG"), "image/png") << "Picture1";
  }
  void pictureBecomesTheBackgroundAsPasted() {
    QFETCH(MakeDragged, make);
    QFETCH(QString, target);
    QTemporaryDir folder;
    const Dragged dragged = make(folder);

    Form1 pasting(March2001);
    QGuiApplication::clipboard()->setMimeData(dragged.pasted());
    pasting.Command3_Click();

    Form1 form(March2001);
    auto* widget = target == u"Form1"_qs ? &form : form.findChild<QWidget*>(target);
    QVERIFY(widget != nullptr);
    const DropResult result = DropOn(*widget, *dragged.data);
    QVERIFY(result.enterAccepted);
    QVERIFY(result.dropAccepted);
    // A copy, so that the source never deletes a file it offered to move.
    QCOMPARE(result.action, Qt::CopyAction);
    QVERIFY(form.Picture2->Picture().has_value());
    const RgbImage& background = *form.Picture2->Picture();
    const RgbImage& pasted = *pasting.Picture2->Picture();
    QCOMPARE(background.width, pasted.width);
    QCOMPARE(background.height, pasted.height);
    QVERIFY(background.pixels == pasted.pixels);
    QCOMPARE(CanvasImage(form.Canvas()), CanvasImage(pasting.Canvas()));
    QCOMPARE(Shown(form), Shown(pasting));
    QVERIFY(form.Text5->text().isEmpty());

    // The next drawing lays the sheet over it, as over a pasted background.
    form.Command4_Click();
    pasting.Command4_Click();
    QCOMPARE(Shown(form), Shown(pasting));
  }

  void anythingElseIsRefused_data() {
    QTest::addColumn<MakeDragged>("make");
    QTest::addColumn<bool>("refusedAtOnce");  // as the drag enters, not only at the drop
    // A text file is the holidays reader's to answer (holidays_drop_test).
    // Its header promises a picture while the drag passes.
    QTest::newRow("cut PNG file") << File("cut.png", Encoded(Pattern(60, 60), "PNG").left(60),
                                          "text/plain")
                                  << false;
    QTest::newRow("plain text") << Data("text/plain", "2001/03") << true;
    QTest::newRow("remote picture") << MakeDragged([](const QTemporaryDir&) {
      Dragged dragged;
      dragged.data->setUrls({QUrl(u"https://example.org/photo.png"_qs)});
      return dragged;
    }) << true;
    QTest::newRow("image data that does not decode")
        << Data("image/png", "not a picture at all") << false;
  }
  void anythingElseIsRefused() {
    QFETCH(MakeDragged, make);
    QFETCH(bool, refusedAtOnce);
    QTemporaryDir folder;
    const Dragged dragged = make(folder);
    Form1 form(March2001);
    const QImage before = Shown(form);
    const DropResult result = DropOn(form, *dragged.data);
    QCOMPARE(result.enterAccepted, !refusedAtOnce);
    QVERIFY(!result.dropAccepted);
    QVERIFY(!form.Picture2->Picture().has_value());
    QCOMPARE(Shown(form), before);
  }

  void textDroppedOnATextBoxStaysText() {
    Form1 form(March2001);
    const QImage before = Shown(form);
    QMimeData text;
    text.setText(u"Party"_qs);
    const DropResult result = DropOn(*form.Text5, text);
    QVERIFY(result.dropAccepted);
    QCOMPARE(form.Text5->text(), u"Party"_qs);
    QCOMPARE(Shown(form), before);
  }
};

QTEST_MAIN(PictureDropTest)
#include "picture_drop_test.moc"
