#include "bench/page_png_floor.h"

#include <zlib.h>

#include <cstring>
#include <map>
#include <tuple>

namespace calsheet {
namespace {

void PutBig32(std::vector<std::uint8_t>& to, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i)
    to[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

// Appends a chunk of the given type and data with its checksum.
void AppendChunk(std::vector<std::uint8_t>& file, const char* type,
                 const std::vector<std::uint8_t>& data) {
  const std::size_t at = file.size();
  file.resize(at + 8);
  PutBig32(file, at, static_cast<std::uint32_t>(data.size()));
  std::memcpy(file.data() + at + 4, type, 4);
  file.insert(file.end(), data.begin(), data.end());
  const uLong crc = crc32(0, file.data() + at + 4, static_cast<uInt>(data.size() + 4));
  file.resize(file.size() + 4);
  PutBig32(file, file.size() - 4, static_cast<std::uint32_t>(crc));
}

}  // namespace

struct PagePngFloor::Stream {
  z_stream z{};
};

PagePngFloor::PagePngFloor(RgbPixels picture, std::int32_t scale)
    : stream_(std::make_unique<Stream>()) {
  const auto width = static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(scale);
  const auto height = static_cast<std::size_t>(picture.height) * static_cast<std::size_t>(scale);
  const auto pixelAt = [&](std::size_t x, std::size_t y) {
    return picture
        .pixels[y / static_cast<std::size_t>(scale) * static_cast<std::size_t>(picture.width) +
                x / static_cast<std::size_t>(scale)];
  };
  // The palette in the order the colours first appear.
  std::map<std::tuple<int, int, int>, std::uint8_t> indexOf;
  std::vector<std::uint8_t> palette;
  for (std::size_t y = 0; y < height; ++y) {
    for (std::size_t x = 0; x < width; ++x) {
      const Rgb pixel = pixelAt(x, y);
      if (indexOf
              .try_emplace({pixel.r, pixel.g, pixel.b}, static_cast<std::uint8_t>(indexOf.size()))
              .second) {
        palette.insert(palette.end(), {pixel.r, pixel.g, pixel.b});
      }
    }
  }
  const std::size_t colours = indexOf.size();
  const int bits = colours <= 2 ? 1 : colours <= 4 ? 2 : colours <= 16 ? 4 : 8;
  const std::size_t rowBytes = (width * static_cast<std::size_t>(bits) + 7) / 8;
  scanlines_.assign((1 + rowBytes) * height, 0);  // filter 0 before every row
  for (std::size_t y = 0; y < height; ++y) {
    std::uint8_t* row = scanlines_.data() + y * (1 + rowBytes) + 1;
    for (std::size_t x = 0; x < width; ++x) {
      const Rgb pixel = pixelAt(x, y);
      const unsigned index = indexOf[{pixel.r, pixel.g, pixel.b}];
      const std::size_t bit = x * static_cast<std::size_t>(bits);
      row[bit / 8] = static_cast<std::uint8_t>(row[bit / 8] | index << (8 - bits - bit % 8));
    }
  }

  head_ = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<std::uint8_t> header(13, 0);
  PutBig32(header, 0, static_cast<std::uint32_t>(width));
  PutBig32(header, 4, static_cast<std::uint32_t>(height));
  header[8] = static_cast<std::uint8_t>(bits);
  header[9] = 3;  // palette
  AppendChunk(head_, "IHDR", header);
  AppendChunk(head_, "PLTE", palette);

  deflateInit2(&stream_->z, 1, Z_DEFLATED, 15, 6, Z_DEFAULT_STRATEGY);
  file_.resize(head_.size() + 8 + deflateBound(&stream_->z, scanlines_.size()) + 4 + 12);
}

PagePngFloor::~PagePngFloor() {
  deflateEnd(&stream_->z);
}

std::span<const std::uint8_t> PagePngFloor::Encode() {
  std::memcpy(file_.data(), head_.data(), head_.size());
  const std::size_t data = head_.size() + 8;
  z_stream& z = stream_->z;
  if (deflateReset(&z) != Z_OK) return {};
  z.next_in = scanlines_.data();
  z.avail_in = static_cast<uInt>(scanlines_.size());
  z.next_out = file_.data() + data;
  z.avail_out = static_cast<uInt>(file_.size() - data - 16);
  if (deflate(&z, Z_FINISH) != Z_STREAM_END) return {};
  const std::size_t length = z.total_out;
  PutBig32(file_, head_.size(), static_cast<std::uint32_t>(length));
  std::memcpy(file_.data() + head_.size() + 4, "IDAT", 4);
  PutBig32(file_, data + length,
           static_cast<std::uint32_t>(
               crc32(0, file_.data() + head_.size() + 4, static_cast<uInt>(length + 4))));
  static constexpr std::uint8_t End[12] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
  std::memcpy(file_.data() + data + length + 4, End, sizeof End);
  return {file_.data(), data + length + 4 + sizeof End};
}

}  // namespace calsheet
