#pragma once

#include <QWidget>

#include "render/sheet_canvas.h"

namespace calsheet {

// Shows the window's canvas pixel for pixel. Painting always reads the canvas itself, so what
// is drawn stays visible however often the window is covered or minimised.
class CanvasView final : public QWidget {
 public:
  CanvasView(const SheetCanvas& canvas, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const SheetCanvas& canvas_;
};

}  // namespace calsheet
