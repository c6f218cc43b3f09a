/*
 * Copies a QImage into an RgbImage row by row from the top, so pixel (x, y) lands at index y *
 * width + x.
 */
#include "tests/support/rgb_image_of.h"

namespace calsheet::test {

RgbImage RgbImageOf(const QImage& image) {
  RgbImage picture{image.width(), image.height(), {}};
  // Both sides are widened before the multiplication, so the product is not computed in int.
  picture.pixels.reserve(static_cast<std::size_t>(image.width()) *
                         static_cast<std::size_t>(image.height()));
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      picture.pixels.push_back(Rgb{static_cast<std::uint8_t>(qRed(pixel)),
                                   static_cast<std::uint8_t>(qGreen(pixel)),
                                   static_cast<std::uint8_t>(qBlue(pixel))});
    }
  }
  return picture;
}

}  // namespace calsheet::test
