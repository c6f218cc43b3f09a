#include "image/sheet_encoding.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QList>

#include "image/canvas_image.h"

namespace calsheet {
namespace {

// A sheet without a background picture has at most five colours. As a palette image its PNG is
// a third of the data to filter and compress, which more than halves the time to encode it, and
// decodes to the same pixels. Null when the canvas holds more than 256 colours.
QImage PaletteImageOf(const SheetCanvas& canvas) {
  QImage image(SheetCanvas::Width, SheetCanvas::Height, QImage::Format_Indexed8);
  QList<QRgb> palette;
  const SheetCanvas::Pixels& pixels = canvas.AllPixels();
  Rgb last = pixels[0];
  int lastIndex = -1;
  for (int y = 0; y < SheetCanvas::Height; ++y) {
    uchar* line = image.scanLine(y);
    for (int x = 0; x < SheetCanvas::Width; ++x) {
      const Rgb pixel = pixels[static_cast<std::size_t>(y) * SheetCanvas::Width + x];
      if (lastIndex < 0 || pixel != last) {
        const QRgb colour = qRgb(pixel.r, pixel.g, pixel.b);
        lastIndex = static_cast<int>(palette.indexOf(colour));
        if (lastIndex < 0) {
          if (palette.size() == 256) return {};
          lastIndex = static_cast<int>(palette.size());
          palette.push_back(colour);
        }
        last = pixel;
      }
      line[x] = static_cast<uchar>(lastIndex);
    }
  }
  image.setColorTable(palette);
  return image;
}

}  // namespace

QByteArray EncodeSheet(const SheetCanvas& canvas, SheetEncoding encoding) {
  const QImage palette = encoding == SheetEncoding::FilePng ? PaletteImageOf(canvas) : QImage();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // Qt writes a picture without alpha or palette as BMP with 24 bits per pixel and no compression.
  QImageWriter writer(&buffer, encoding == SheetEncoding::Bmp ? "bmp" : "png");
  // For PNG, Qt turns the quality into the zlib level as (100 - quality) * 9 / 91: 80 is level 1.
  // Compressing harder saves a few hundred bytes a sheet and doubles the time a run spends.
  if (encoding == SheetEncoding::FilePng) writer.setQuality(80);
  if (!writer.write(palette.isNull() ? CanvasImage(canvas) : palette)) return {};
  return bytes;
}

}  // namespace calsheet
