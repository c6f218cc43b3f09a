// Checks installed icons: icon_check SIZE FILE [SIZE FILE...]. Each file must be a PNG of
// SIZE x SIZE whose every pixel is fully opaque or fully transparent, in the sheet's own colours,
// with the sheet at the largest whole scale the square holds where it holds the sheet at all, and
// a glyph filling most of the square where it does not. One line on stderr a fault, exit 1.

#include <QImage>
#include <QRect>
#include <QString>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int SheetWidth = 101;

bool SheetColour(QRgb pixel) {
  switch (pixel & 0xffffffu) {
    case 0x000000u:
    case 0xffffffu:
    case 0xff0000u:
    case 0x0000ffu:
      return true;
    default:
      return false;
  }
}

bool Check(int size, const char* path) {
  const auto fault = [&](const QString& what) {
    std::fprintf(stderr, "%s: %s\n", path, qPrintable(what));
    return false;
  };
  const QImage read(QString::fromLocal8Bit(path), "PNG");
  if (read.isNull()) return fault(QStringLiteral("no PNG"));
  if (read.size() != QSize(size, size)) {
    return fault(QStringLiteral("%1 x %2, not %3 x %3").arg(read.width()).arg(read.height()).arg(size));
  }
  const QImage icon = read.convertToFormat(QImage::Format_ARGB32);
  QRect opaque;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const QRgb pixel = icon.pixel(x, y);
      if (qAlpha(pixel) == 0) continue;
      if (qAlpha(pixel) != 255) return fault(QStringLiteral("pixel %1,%2 is half transparent").arg(x).arg(y));
      if (!SheetColour(pixel)) {
        return fault(QStringLiteral("pixel %1,%2 is #%3, no colour of the sheet")
                         .arg(x)
                         .arg(y)
                         .arg(pixel & 0xffffffu, 6, 16, QLatin1Char('0')));
      }
      opaque |= QRect(x, y, 1, 1);
    }
  }
  const int scale = size / SheetWidth;
  if (scale >= 1 && opaque.width() != scale * SheetWidth) {
    return fault(QStringLiteral("the drawing is %1 pixels wide, not the sheet at scale %2")
                     .arg(opaque.width())
                     .arg(scale));
  }
  if (scale == 0 && (opaque.width() * 4 < size * 3 || opaque.height() * 4 < size * 3)) {
    return fault(QStringLiteral("the drawing fills only %1 x %2").arg(opaque.width()).arg(opaque.height()));
  }
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3 || argc % 2 == 0) {
    std::fprintf(stderr, "usage: %s SIZE FILE [SIZE FILE...]\n", argv[0]);
    return 2;
  }
  bool good = true;
  for (int at = 1; at + 1 < argc; at += 2) good = Check(std::atoi(argv[at]), argv[at + 1]) && good;
  return good ? 0 : 1;
}
