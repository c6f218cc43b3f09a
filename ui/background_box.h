#pragma once

#include <QWidget>

#include "render/rgb_image.h"

namespace calsheet {

// The hidden picture box that keeps the clean background; it lies under the canvas view and
// is never seen, so it paints nothing and takes no focus.
class BackgroundBox final : public QWidget {
 public:
  explicit BackgroundBox(QWidget* parent = nullptr);

  const BackgroundPicture& Picture() const { return picture_; }
  void SetPicture(RgbImage picture);

 private:
  BackgroundPicture picture_;
};

}  // namespace calsheet
