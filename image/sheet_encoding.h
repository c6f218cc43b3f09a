#pragma once

#include <QByteArray>

#include "render/sheet_canvas.h"

namespace calsheet {

// How a sheet becomes bytes. Both PNGs decode to the canvas's pixels exactly.
enum class SheetEncoding {
  FilePng,       // a palette image at zlib level 1: quick to write in batches
  ClipboardPng,  // RGB at Qt's default level, as other programs have been reading it
  Bmp,           // 24 bits per pixel, uncompressed: the device-independent bitmap of other systems
};

// Empty when the encoder failed.
QByteArray EncodeSheet(const SheetCanvas& canvas, SheetEncoding encoding);

}  // namespace calsheet
