#include "ui/text_box.h"

#include <QApplication>
#include <QEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <QValidator>
#include <algorithm>
#include <limits>

namespace calsheet {

// Cuts what an edit inserted so that the text stays within the limit, as QLineEdit's own
// maximum length does; a text that the program made longer is never shortened by it.
class TypingLimitValidator final : public QValidator {
 public:
  explicit TypingLimitValidator(TextBox& box) : QValidator(&box), box_(box) {}

  State validate(QString& input, int& pos) const override {
    const qsizetype limit = box_.typingLimit_;
    if (box_.settingText_ || limit <= 0 || input.size() <= limit) return Acceptable;
    const qsizetype grown = input.size() - box_.lastText_.size();
    if (grown <= 0) return Acceptable;
    // The inserted characters end at the cursor; keep their left part, as much as fits.
    const qsizetype excess = std::min({grown, input.size() - std::max(limit, box_.lastText_.size()),
                                       static_cast<qsizetype>(pos)});
    input.remove(pos - excess, excess);
    pos -= static_cast<int>(excess);
    return Acceptable;
  }

 private:
  TextBox& box_;
};

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
  // QLineEdit would cut every text at 32767 characters; the box's own limit is the typing limit.
  setMaxLength(std::numeric_limits<int>::max());
  setValidator(new TypingLimitValidator(*this));
  connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { lastText_ = text; });
}

void TextBox::SetTypingLimit(int maxLength) {
  typingLimit_ = maxLength;
}

void TextBox::SetText(std::u16string_view newText) {
  settingText_ = true;
  setText(QString::fromUtf16(newText.data(), static_cast<qsizetype>(newText.size())));
  settingText_ = false;
  // The start of the text stays in sight when it is wider than the box, as after typing it.
  setCursorPosition(0);
}

std::u16string TextBox::Text() const {
  return text().toStdU16String();
}

void TextBox::FitText(const QString& widest) {
  widest_ = widest;
  Fit();
}

bool TextBox::event(QEvent* event) {
  const bool handled = QLineEdit::event(event);
  switch (event->type()) {
    case QEvent::ApplicationFontChange:
    case QEvent::StyleChange:
    case QEvent::ScreenChangeInternal:
    case QEvent::Resize:
      Fit();
      break;
    default:
      break;
  }
  return handled;
}

void TextBox::Fit() {
  if (widest_.isEmpty()) return;
  const QWidget* frame = window();
  const QFont base = frame != this && frame->testAttribute(Qt::WA_SetFont)
                         ? frame->font()
                         : QApplication::font(frame != this ? frame : this);
  QFont fitted = base;
  // Quarter points, so that the text shrinks no more than it must.
  const qreal points = base.pointSizeF();
  const int pixels = base.pixelSize();
  for (int step = 1; !Fits(fitted); ++step) {
    if (points > 0) {
      if (points - 0.25 * step < 1) break;
      fitted.setPointSizeF(points - 0.25 * step);
    } else {
      if (pixels - step < 1) break;
      fitted.setPixelSize(pixels - step);
    }
  }
  // The window's own font is inherited rather than copied, so that it follows the window.
  setFont(fitted == base ? QFont() : fitted);
}

bool TextBox::Fits(const QFont& font) const {
  // As QLineEdit lays out its line: the contents less the text margins and its own margin of two
  // pixels a side; the text needs its width and the cursor's pixel.
  QStyleOptionFrame option;
  initStyleOption(&option);
  const QRect contents =
      style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(
          textMargins());
  const int room = contents.width() - 2 * 2;
  QTextLayout layout(widest_, font);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  return qRound(line.naturalTextWidth()) + 1 <= room;
}

}  // namespace calsheet
