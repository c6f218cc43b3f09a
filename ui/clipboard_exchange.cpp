#include "ui/clipboard_exchange.h"

#include <QClipboard>
#include <QMimeData>
#include <QString>

#include "image/canvas_image.h"
#include "image/picture_reader.h"
#include "image/sheet_encoding.h"

namespace calsheet {

void PutSheet(QClipboard& clipboard, const SheetCanvas& canvas) {
  auto* data = new QMimeData;
  data->setImageData(CanvasImage(canvas));
  data->setData(QStringLiteral("image/png"), EncodeSheet(canvas, SheetEncoding::ClipboardPng));
  data->setData(QStringLiteral("image/bmp"), EncodeSheet(canvas, SheetEncoding::Bmp));
  clipboard.setMimeData(data);
}

std::optional<QImage> TakePicture(const QClipboard& clipboard, QSize wanted) {
  const QMimeData* data = clipboard.mimeData();
  if (data == nullptr) return std::nullopt;
  return ReadOfferedPicture(*data, wanted);
}

}  // namespace calsheet
