#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "render/rgb_image.h"

namespace calsheet {

// What a page's PNG costs at the least: its scanlines, made from the pixels when the floor is made
// (every pixel an N x N block, palette indexes packed as few bits a pixel as the colours need),
// compressed as the file PNG is (zlib level 1, memory level 6) and framed in the file's chunks.
// It looks up no colour and makes no scanline.
class PagePngFloor {
 public:
  // Precondition: at most 256 colours.
  PagePngFloor(RgbPixels picture, std::int32_t scale);
  ~PagePngFloor();
  PagePngFloor(const PagePngFloor&) = delete;
  PagePngFloor& operator=(const PagePngFloor&) = delete;

  // The file; empty when zlib failed.
  std::span<const std::uint8_t> Encode();

 private:
  struct Stream;

  std::vector<std::uint8_t> head_;  // signature, header and palette, with the data chunk's start
  std::vector<std::uint8_t> scanlines_;
  std::vector<std::uint8_t> file_;
  std::unique_ptr<Stream> stream_;
};

}  // namespace calsheet
