// The canvas view at the device pixel ratio the test runs with (QT_SCALE_FACTOR): every canvas
// pixel becomes an equal square block of screen pixels, never a smoothed one.

#include "ui/canvas_view.h"

#include <QImage>
#include <QPixmap>
#include <QtTest>
#include <cmath>

#include "render/sheet_canvas.h"

using namespace calsheet;

class CanvasViewTest : public QObject {
  Q_OBJECT

 private slots:
  void canvasPixelsBecomeWholeBlocks() {
    const Rgb background{236, 233, 216};
    SheetCanvas canvas(background);
    // A checkerboard: any smoothing or uneven scaling mixes neighbouring colours.
    for (std::int32_t y = 0; y < SheetCanvas::Height; ++y) {
      for (std::int32_t x = 0; x < SheetCanvas::Width; ++x) {
        if ((x + y) % 2 == 0) canvas.SetPixel(x, y, (x % 3 == 0) ? Red : Black);
      }
    }
    CanvasView view(canvas);
    view.resize(SheetCanvas::Width, SheetCanvas::Height);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB888);
    const qreal ratio = view.devicePixelRatioF();
    const int factor = std::max(1, static_cast<int>(std::floor(ratio)));
    qInfo("device pixel ratio %.2f, factor %d", ratio, factor);
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) {
        const int canvasX = x / factor;
        const int canvasY = y / factor;
        const bool onCanvas = canvasX < SheetCanvas::Width && canvasY < SheetCanvas::Height;
        const Rgb expected = onCanvas ? canvas.PixelAt(canvasX, canvasY) : background;
        const QColor pixel = shown.pixelColor(x, y);
        if (pixel != QColor(expected.r, expected.g, expected.b)) {
          QFAIL(qPrintable(
              QStringLiteral("screen pixel (%1, %2) is %3").arg(x).arg(y).arg(pixel.name())));
        }
      }
    }
  }
};

QTEST_MAIN(CanvasViewTest)
#include "canvas_view_test.moc"
