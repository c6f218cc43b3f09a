// What drawing onto a picture is measured against: the picture decoded as --onto decodes it and
// encoded with the file PNG's settings, with no sheet drawn. With --make it writes the photo
// that bench/onto_run.sh draws onto instead.
//   onto_floor PICTURE OUTPUT.png
//   onto_floor --make PHOTO.jpg
#include <QImage>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "image/background_from_image.h"
#include "image/picture_reader.h"
#include "image/sheet_encoding.h"
#include "render/sheet_page.h"

namespace {

// A 3840 x 2160 photo stand-in: smooth gradients with a little grain, which JPEG keeps as the
// many colours of a photo.
int MakePhoto(const char* path) {
  QImage photo(3840, 2160, QImage::Format_RGB32);
  std::uint32_t state = 12345;
  for (int y = 0; y < photo.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
    for (int x = 0; x < photo.width(); ++x) {
      state = state * 1664525u + 1013904223u;
      const int grain = static_cast<int>(state >> 28) - 8;
      line[x] = qRgb(std::clamp(40 + x / 20 + grain, 0, 255), std::clamp(60 + y / 12 + grain, 0, 255),
                     std::clamp(200 - (x + y) / 40 + grain, 0, 255));
    }
  }
  return photo.save(QString::fromLocal8Bit(path), "jpeg", 90) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--make") == 0) return MakePhoto(argv[2]);
  if (argc != 3) return 2;
  const calsheet::ImageFile file = calsheet::ReadWholeImageFile(argv[1], calsheet::MaxPageSide);
  if (file.image.isNull()) return 2;
  const calsheet::RgbImage picture = calsheet::RgbPictureOf(file.image, calsheet::White);
  calsheet::SheetEncoder encoder(calsheet::SheetEncoding::FilePng);
  std::vector<std::uint8_t> room;
  const auto bytes = encoder.Encode({picture.pixels.data(), picture.width, picture.height}, 1, room);
  std::FILE* out = std::fopen(argv[2], "wb");
  if (out == nullptr || bytes.empty()) return 1;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  return std::fclose(out) == 0 && written ? 0 : 1;
}
