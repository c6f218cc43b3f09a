#include "ui/background_box.h"

#include <utility>

namespace calsheet {

BackgroundBox::BackgroundBox(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
}

void BackgroundBox::SetPicture(RgbImage picture) {
  picture_ = std::move(picture);
}

}  // namespace calsheet
