#include "ui/canvas_view.h"

#include <QColor>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "image/canvas_image.h"

namespace calsheet {

CanvasView::CanvasView(const SheetCanvas& canvas, QWidget* parent)
    : QWidget(parent), canvas_(canvas) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
}

void CanvasView::paintEvent(QPaintEvent*) {
  // At a fractional device pixel ratio only a whole-number factor keeps every canvas pixel a
  // block of equal, sharp screen pixels; the view's rest shows the background colour.
  const qreal ratio = devicePixelRatioF();
  const int factor = std::max(1, static_cast<int>(std::floor(ratio)));
  QImage image = CanvasImage(canvas_);
  if (factor > 1) {
    image = image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  }
  image.setDevicePixelRatio(ratio);

  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  const Rgb background = canvas_.BackgroundColour();
  painter.fillRect(rect(), QColor(background.r, background.g, background.b));
  painter.drawImage(QPointF(0, 0), image);
}

}  // namespace calsheet
