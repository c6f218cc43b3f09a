#pragma once

#include <QImage>
#include <QSize>
#include <optional>

class QClipboard;
class QIODevice;
class QMimeData;

namespace calsheet {

// Replaces everything on the clipboard by the picture, offered as PNG and as an uncompressed
// 24-bit BMP (the device-independent bitmap of other systems) besides Qt's own image format.
void PutPicture(QClipboard& clipboard, const QImage& picture);

// The top-left part, at most `wanted` in size, of the first image on the clipboard that
// decodes, whatever image format it is offered in; none when nothing decodes.
std::optional<QImage> TakePicture(const QClipboard& clipboard, QSize wanted);
// The same from what another program hands over in any other way, such as a drop.
std::optional<QImage> TakePicture(const QMimeData& data, QSize wanted);

// The top-left `wanted` part of an encoded picture, read as a paste reads it: any format Qt
// reads, told by the content, within the allocation limit for pictures.
std::optional<QImage> DecodePicture(QIODevice& source, QSize wanted);

}  // namespace calsheet
