#pragma once

#include <QCheckBox>
#include <QFont>
#include <QString>

namespace calsheet {

// A check box that stays whole at the layout's 12-pixel height, where the style's own drawing
// loses the indicator's top and bottom edges and, with a caption in a taller fallback font, the
// access key's underline. The indicator is sized to the box, the caption's glyphs and the
// underline are kept inside it.
class OptionBox final : public QCheckBox {
 public:
  OptionBox(const QString& caption, QWidget* parent = nullptr);

  // The box's own font, or a smaller one where the caption's glyphs would not fit its height on
  // this screen: unhinted glyphs of a scaled screen spread over one more row than their size.
  QFont CaptionFont() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool hitButton(const QPoint& position) const override;

 private:
  struct CaptionFit {
    QString caption;
    QFont font;
    int side = 0;
    qreal ratio = 0;
    QFont fitted;
    int baselineRow = 0;  // in screen pixels from the top
  };
  const CaptionFit& Fit() const;

  mutable CaptionFit fit_;
};

}  // namespace calsheet
