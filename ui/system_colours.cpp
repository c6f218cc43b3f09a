#include "ui/system_colours.h"

#include <QColor>

namespace calsheet {

Rgb WindowBackgroundColour(const QPalette& palette) {
  const QColor colour = palette.color(QPalette::Active, QPalette::Window).toRgb();
  return Rgb{static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
             static_cast<std::uint8_t>(colour.blue())};
}

}  // namespace calsheet
