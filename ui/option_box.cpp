#include "ui/option_box.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "ui/caption_text.h"

namespace calsheet {
namespace {

void LayOut(QTextLayout& layout) {
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
}

struct InkRows {
  int top = 0;  // relative to the baseline, in screen pixels; top is negative
  int bottom = 0;
  int Height() const { return bottom - top + 1; }
};

// Where the glyphs put ink, found by drawing them: metrics round, and fallback fonts and unhinted
// scaled glyphs make their own extents.
InkRows MeasureInk(const QString& text, const QFont& font, qreal ratio) {
  QTextLayout layout(text, font);
  LayOut(layout);
  const QTextLine line = layout.lineAt(0);
  const int margin = static_cast<int>(std::ceil(line.height() * ratio)) + 2;
  const int baselineRow = 2 * margin;
  QImage image(static_cast<int>(std::ceil(line.naturalTextWidth() * ratio)) + 4, 4 * margin,
               QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setPen(Qt::black);
    layout.draw(&painter, QPointF(0, baselineRow / ratio - line.ascent()));
  }
  InkRows rows{0, -1};
  bool any = false;
  for (int y = 0; y < image.height(); ++y) {
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    if (std::none_of(pixels, pixels + image.width(),
                     [](QRgb pixel) { return qAlpha(pixel) != 0; })) {
      continue;
    }
    if (!any) rows.top = y - baselineRow;
    rows.bottom = y - baselineRow;
    any = true;
  }
  return any ? rows : InkRows{};
}

}  // namespace

OptionBox::OptionBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {}

const OptionBox::CaptionFit& OptionBox::Fit() const {
  const qreal ratio = devicePixelRatioF();
  if (fit_.caption == text() && fit_.font == font() && fit_.side == height() &&
      fit_.ratio == ratio) {
    return fit_;
  }
  fit_ = CaptionFit{text(), font(), height(), ratio, font(), 0};
  const QString shown = CaptionAsShown(text()).text;
  const int rows = static_cast<int>(std::lround(height() * ratio));
  InkRows ink = MeasureInk(shown, fit_.fitted, ratio);
  // Small steps, so that the caption shrinks no more than it must.
  const qreal points = font().pointSizeF();
  const int pixels = font().pixelSize();
  for (int step = 1; ink.Height() > rows && step <= 20; ++step) {
    const qreal scale = 1 - 0.02 * step;
    if (points > 0) {
      fit_.fitted.setPointSizeF(points * scale);
    } else {
      fit_.fitted.setPixelSize(std::max(1, static_cast<int>(pixels * scale)));
    }
    ink = MeasureInk(shown, fit_.fitted, ratio);
  }
  fit_.baselineRow = (rows - ink.Height()) / 2 - ink.top;
  return fit_;
}

QFont OptionBox::CaptionFont() const {
  return Fit().fitted;
}

void OptionBox::paintEvent(QPaintEvent*) {
  QStyleOptionButton option;
  initStyleOption(&option);
  QPainter painter(this);
  const int side = height();
  const qreal ratio = devicePixelRatioF();

  QStyleOptionButton indicator = option;
  indicator.rect = QRect(0, 0, side, side);
  style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &indicator, &painter, this);

  const CaptionFit& fit = Fit();
  const ShownCaption caption = CaptionAsShown(text());
  QTextLayout layout(caption.text, fit.fitted, this);
  LayOut(layout);
  const QTextLine line = layout.lineAt(0);
  if (!line.isValid()) return;
  const qreal left = side + style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, this);
  const QColor ink = palette().color(QPalette::WindowText);
  painter.setPen(ink);
  // The baseline on a whole screen pixel, as measured.
  layout.draw(&painter, QPointF(left, fit.baselineRow / ratio - line.ascent()));

  if (caption.accessKey >= 0 && style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this)) {
    const QFontMetricsF metrics(fit.fitted, this);
    const int thickness = std::max(1, static_cast<int>(std::lround(metrics.lineWidth() * ratio)));
    const int below = std::max(1, static_cast<int>(std::lround(metrics.underlinePos() * ratio)));
    const int rows = static_cast<int>(std::lround(side * ratio));
    const int top = std::min(fit.baselineRow + below, rows - thickness);
    const qreal from = line.cursorToX(caption.accessKey);
    const qreal to = line.cursorToX(caption.accessKey + 1);
    painter.fillRect(QRectF(left + from, top / ratio, to - from, thickness / ratio), ink);
  }

  if (option.state & QStyle::State_HasFocus) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = QRectF(left - 1, 0, line.naturalTextWidth() + 2, side).toAlignedRect() & rect();
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
  }
}

bool OptionBox::hitButton(const QPoint& position) const {
  return rect().contains(position);
}

}  // namespace calsheet
