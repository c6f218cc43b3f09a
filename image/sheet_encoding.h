#pragma once

#include <QByteArray>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "render/rgb_image.h"
#include "render/sheet_canvas.h"
#include "render/sheet_page.h"

namespace calsheet {

// How a sheet becomes bytes. Both PNGs decode to the canvas's pixels exactly.
enum class SheetEncoding {
  FilePng,       // a palette image, as few bits a pixel as its colours need, at zlib level 1; RGB
                 // past 256 colours: quick to write in batches
  ClipboardPng,  // RGB at zlib's default level, as other programs have been reading it
  Bmp,           // 24 bits per pixel, uncompressed: the device-independent bitmap of other systems
};

// Encodes sheet after sheet, keeping its compressor and buffers from one to the next, so that a
// batch pays for setting them up once. One per thread.
class SheetEncoder {
 public:
  explicit SheetEncoder(SheetEncoding encoding);
  ~SheetEncoder();
  SheetEncoder(const SheetEncoder&) = delete;
  SheetEncoder& operator=(const SheetEncoder&) = delete;

  // The canvas's file, valid until the next call; empty when the compressor failed.
  std::span<const std::uint8_t> Encode(const SheetCanvas& canvas);
  // The file of `picture` with every pixel an N x N block of its colour (N = `scale`, 1 or more),
  // nothing smoothed, written at the start of `room`, which is made larger when it is too small
  // and is never made smaller, so that one buffer serves file after file. Empty when the
  // compressor failed. Precondition: both sides times N are at most MaxPageSide.
  std::span<const std::uint8_t> Encode(RgbPixels picture, std::int32_t scale,
                                       std::vector<std::uint8_t>& room);

 private:
  struct Compressor;

  void MarkRowsSameAsAbove(RgbPixels picture);
  bool ToPaletteIndexes(RgbPixels picture);
  int BitsPerIndex() const;
  std::span<const std::uint8_t> Png(RgbPixels picture, std::int32_t scale,
                                    std::vector<std::uint8_t>& room);
  std::span<const std::uint8_t> Bmp(RgbPixels picture, std::int32_t scale,
                                    std::vector<std::uint8_t>& room);

  SheetEncoding encoding_;
  std::unique_ptr<Compressor> compressor_;  // PNG only
  std::vector<char> sameAsAbove_;           // by row of the unscaled picture
  std::vector<std::uint8_t> indexes_;       // the unscaled picture's palette indexes
  std::vector<std::uint8_t> rows_;          // PNG scanlines, each after its filter byte
  std::vector<std::uint8_t> file_;
  std::array<std::uint8_t, 3 * 256> palette_{};
  std::size_t paletteSize_ = 0;
};

// One sheet, as the clipboard wants it; empty when the encoder failed.
QByteArray EncodeSheet(const SheetCanvas& canvas, SheetEncoding encoding);

}  // namespace calsheet
