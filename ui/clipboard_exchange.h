#pragma once

#include <QImage>
#include <QSize>
#include <optional>

#include "render/sheet_canvas.h"

class QClipboard;

namespace calsheet {

// Replaces everything on the clipboard by the sheet, offered as PNG and as an uncompressed
// 24-bit BMP (the device-independent bitmap of other systems) besides Qt's own image format.
void PutSheet(QClipboard& clipboard, const SheetCanvas& canvas);

// The top-left part, at most `wanted` in size, of the first image on the clipboard that
// decodes, whatever image format it is offered in; none when nothing decodes.
std::optional<QImage> TakePicture(const QClipboard& clipboard, QSize wanted);

}  // namespace calsheet
