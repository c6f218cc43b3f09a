// Arbitrary bytes as a picture: read as the renderer's --background file, and offered on the
// clipboard for a paste, then turned into the canvas's background picture both ways, and the
// canvas over it encoded as a sheet's file.
#include <dlfcn.h>

#include <QByteArray>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeData>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <span>

#include "fuzz_input.h"
#include "image/background_from_image.h"
#include "image/canvas_image.h"
#include "image/picture_reader.h"
#include "image/sheet_encoding.h"
#include "render/sheet_canvas.h"

using namespace calsheet;

namespace {

// Well under libFuzzer's 2 GB memory limit, yet room for every picture of a few kilobytes that is
// not lying about its size.
constexpr int FuzzAllocationLimitMegabytes = 200;

constexpr Rgb Background{212, 208, 200};
const QSize CanvasSize(SheetCanvas::Width, SheetCanvas::Height);

QTemporaryDir* scratch = nullptr;

void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

void CheckPicture(const RgbImage& picture, const QImage& image) {
  fuzz::Check(picture.width == std::min(image.width(), SheetCanvas::Width));
  fuzz::Check(picture.height == std::min(image.height(), SheetCanvas::Height));
  fuzz::Check(picture.pixels.size() ==
              static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height));
  SheetCanvas canvas(Background);
  ResetCanvas(canvas, picture);

  // The sheet's file over this background, with the encoder kept from input to input as a
  // batch keeps it: palette or RGB, whatever the colours, it decodes to the canvas.
  static SheetEncoder encoder(SheetEncoding::FilePng);
  const std::span<const std::uint8_t> file = encoder.Encode(canvas);
  const QImage decoded = QImage::fromData(file.data(), static_cast<int>(file.size()), "png");
  fuzz::Check(decoded.convertToFormat(QImage::Format_RGB888) == CanvasImage(canvas));
}

}  // namespace

// The code under test raises Qt's process-wide limit to what the program needs; here a lying
// header must not make every run allocate a gigabyte, so the fuzzer's own limit wins.
void QImageReader::setAllocationLimit(int) {
  using Setter = void (*)(int);
  static const auto qtSetter =
      reinterpret_cast<Setter>(dlsym(RTLD_NEXT, "_ZN12QImageReader18setAllocationLimitEi"));
  if (qtSetter == nullptr) std::abort();
  qtSetter(FuzzAllocationLimitMegabytes);
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // The clipboard needs an application object; offscreen keeps it in this process.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(Quiet);
  new QGuiApplication(*argc, *argv);
  scratch = new QTemporaryDir;
  if (!scratch->isValid()) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

  // calsheet-render --background
  const QString path = scratch->filePath(QStringLiteral("background"));
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    file.write(bytes);
  }
  const ImageFile file = ReadImageFile(QFile::encodeName(path).toStdString(), CanvasSize);
  fuzz::Check(file.image.isNull() != file.error.isEmpty());
  if (!file.image.isNull()) CheckPicture(BackgroundFromImage(file.image, Background), file.image);

  // "GP &Paste", as an encoded picture and as an image of this process.
  auto* offered = new QMimeData;
  offered->setData(QStringLiteral("image/png"), bytes);
  offered->setData(QStringLiteral("application/x-qt-image"), bytes);
  QGuiApplication::clipboard()->setMimeData(offered);
  const auto pasted = ReadOfferedPicture(*QGuiApplication::clipboard()->mimeData(), CanvasSize);
  if (pasted) {
    fuzz::Check(!pasted->isNull());
    fuzz::Check(pasted->width() <= CanvasSize.width() && pasted->height() <= CanvasSize.height());
    const RgbImage picture = BackgroundFromImage(*pasted, Background);
    CheckPicture(picture, *pasted);
    // Both ways read the same bytes; where both decode, the canvas must get the same corner.
    if (!file.image.isNull()) {
      const RgbImage fromFile = BackgroundFromImage(file.image, Background);
      fuzz::Check(fromFile.width == picture.width && fromFile.height == picture.height);
      fuzz::Check(fromFile.pixels == picture.pixels);
    }
  }
  QGuiApplication::clipboard()->clear();
  return 0;
}
