#include "image/sheet_encoding.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <optional>

namespace calsheet {
namespace {

constexpr std::size_t BmpHeader = 14 + 40;
constexpr std::uint32_t BmpPixelsPerMetre = 3937;  // 100 dots per inch, as Qt's writer put it

constexpr std::uint8_t PngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::size_t PngHeadRoom = 8 + 25 + 12 + 3 * 256;  // signature, header, largest palette
constexpr std::uint8_t PaletteColourType = 3;
constexpr std::uint8_t RgbColourType = 2;
constexpr std::uint8_t PngFilterNone = 0;
// Each byte less the same colour's byte of the pixel to its left: a photo changes little from one
// pixel to the next, and a sheet's runs of one colour become runs of zeros.
constexpr std::uint8_t PngFilterSub = 1;

// Scanlines are made and compressed this many bytes at a time, so that a large page never has all
// of its rows in memory; a sheet's rows go in one piece.
constexpr std::size_t ScanlineBatch = 1 << 20;

void PutBig32(std::uint8_t* at, std::uint32_t value) {
  at[0] = static_cast<std::uint8_t>(value >> 24);
  at[1] = static_cast<std::uint8_t>(value >> 16);
  at[2] = static_cast<std::uint8_t>(value >> 8);
  at[3] = static_cast<std::uint8_t>(value);
}

void PutLittle(std::uint8_t* at, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Frames the `length` bytes of chunk data already at `chunk + 8`; returns the end of the chunk.
std::uint8_t* CloseChunk(std::uint8_t* chunk, const char (&type)[5], std::size_t length) {
  PutBig32(chunk, static_cast<std::uint32_t>(length));
  std::memcpy(chunk + 4, type, 4);
  const auto crc = crc32(0, chunk + 4, static_cast<uInt>(length + 4));
  PutBig32(chunk + 8 + length, static_cast<std::uint32_t>(crc));
  return chunk + 12 + length;
}

// Packs one row of 8-bit indexes, each pixel's bits from the top of its byte down.
template <int Bits>
void PackRow(const std::uint8_t* from, std::size_t width, std::uint8_t* to) {
  constexpr std::size_t PerByte = 8 / Bits;
  const std::size_t whole = width / PerByte;
  for (std::size_t i = 0; i < whole; ++i, from += PerByte) {
    unsigned byte = 0;
    for (std::size_t k = 0; k < PerByte; ++k) byte = byte << Bits | from[k];
    to[i] = static_cast<std::uint8_t>(byte);
  }
  const std::size_t rest = width % PerByte;
  if (rest == 0) return;
  unsigned last = 0;
  for (std::size_t k = 0; k < PerByte; ++k) last = last << Bits | (k < rest ? from[k] : 0u);
  to[whole] = static_cast<std::uint8_t>(last);
}

// Packs a row of 8-bit indexes with each repeated `scale` times, run by run: a page's rows are
// long runs of one colour, whole bytes of which are one value.
void PackScaledRow(const std::uint8_t* indexes, std::size_t width, std::size_t scale, int bits,
                   std::uint8_t* to) {
  const auto depth = static_cast<std::size_t>(bits);
  const std::size_t perByte = 8 / depth;
  const std::size_t placeShift = depth == 1 ? 3 : depth == 2 ? 2 : depth == 4 ? 1 : 0;
  // One pixel's bits, from the top of its byte down.
  const auto put = [&](std::size_t pixel, unsigned index) {
    const std::size_t shift = 8 - depth * ((pixel & (perByte - 1)) + 1);
    to[pixel >> placeShift] = static_cast<std::uint8_t>(to[pixel >> placeShift] | index << shift);
  };
  std::memset(to, 0, (width * scale * depth + 7) / 8);
  std::size_t at = 0;  // in scaled pixels
  for (std::size_t x = 0; x < width;) {
    const std::uint8_t index = indexes[x];
    std::size_t end = x + 1;
    while (end < width && indexes[end] == index) ++end;
    std::size_t count = (end - x) * scale;
    x = end;
    if (index == 0) {  // the bytes are zero already
      at += count;
      continue;
    }
    for (; count > 0 && (at & (perByte - 1)) != 0; --count) put(at++, index);
    // The index in every place of a byte: 0xFF / (2^bits - 1) has a 1 at the foot of each place.
    const auto whole = static_cast<std::uint8_t>(index * (0xFFu / ((1u << depth) - 1)));
    std::memset(to + (at >> placeShift), whole, count >> placeShift);
    at += count >> placeShift << placeShift;
    for (count &= perByte - 1; count > 0; --count) put(at++, index);
  }
}

// One scanline of palette indexes, each repeated `scale` times. Indexes do not predict one another:
// no filter.
void PaletteScanline(const std::uint8_t* indexes, std::size_t width, std::int32_t scale, int bits,
                     std::uint8_t* line) {
  *line++ = PngFilterNone;
  if (scale > 1) {
    PackScaledRow(indexes, width, static_cast<std::size_t>(scale), bits, line);
    return;
  }
  switch (bits) {
    case 1:
      PackRow<1>(indexes, width, line);
      return;
    case 2:
      PackRow<2>(indexes, width, line);
      return;
    case 4:
      PackRow<4>(indexes, width, line);
      return;
    default:
      std::memcpy(line, indexes, width);
  }
}

// One scanline of RGB pixels, each repeated `scale` times, under the Sub filter: a pixel's
// repeats are zeros.
void RgbScanline(const Rgb* row, std::size_t width, std::int32_t scale, std::uint8_t* line) {
  static_assert(sizeof(Rgb) == 3, "pixels are PNG's RGB samples");
  *line++ = PngFilterSub;
  if (scale == 1) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(row);
    std::memcpy(line, bytes, 3);
    for (std::size_t i = 3; i < 3 * width; ++i) {
      line[i] = static_cast<std::uint8_t>(bytes[i] - bytes[i - 3]);
    }
    return;
  }
  const std::size_t repeats = 3 * (static_cast<std::size_t>(scale) - 1);
  Rgb before{};
  for (std::size_t x = 0; x < width; ++x) {
    const Rgb pixel = row[x];
    line[0] = static_cast<std::uint8_t>(pixel.r - before.r);
    line[1] = static_cast<std::uint8_t>(pixel.g - before.g);
    line[2] = static_cast<std::uint8_t>(pixel.b - before.b);
    std::memset(line + 3, 0, repeats);
    line += 3 + repeats;
    before = pixel;
  }
}

}  // namespace

// One zlib stream, reset for every picture rather than set up again, which allocates and clears
// its tables each time.
struct SheetEncoder::Compressor {
  // Sheets are 5 to 30 KB of rows. A hash table of 2^13 entries compresses them as well as the
  // default's 2^15, and a reset clears a quarter of the memory.
  static constexpr int MemoryLevel = 6;

  z_stream stream{};
  bool ready = false;

  explicit Compressor(int level) {
    ready = deflateInit2(&stream, level, Z_DEFLATED, 15, MemoryLevel, Z_DEFAULT_STRATEGY) == Z_OK;
  }
  ~Compressor() {
    if (ready) deflateEnd(&stream);
  }
  Compressor(const Compressor&) = delete;
  Compressor& operator=(const Compressor&) = delete;

  std::size_t Bound(std::size_t size) {
    return ready ? deflateBound(&stream, static_cast<uLong>(size)) : 0;
  }

  bool Begin() { return ready && deflateReset(&stream) == Z_OK; }

  // Compresses `in` onto `out` from `used` on, making room as it goes; `last` ends the stream.
  bool Deflate(std::span<const std::uint8_t> in, bool last, std::vector<std::uint8_t>& out,
               std::size_t& used) {
    stream.next_in = in.data();
    stream.avail_in = static_cast<uInt>(in.size());
    for (;;) {
      if (used == out.size()) out.resize(2 * out.size());
      const std::size_t room = std::min<std::size_t>(out.size() - used, UINT32_MAX);
      stream.next_out = out.data() + used;
      stream.avail_out = static_cast<uInt>(room);
      const int result = deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
      used += room - stream.avail_out;
      if (result == Z_STREAM_END) return true;
      if (result != Z_OK && result != Z_BUF_ERROR) return false;
      if (!last && stream.avail_in == 0) return true;
    }
  }
};

SheetEncoder::SheetEncoder(SheetEncoding encoding) : encoding_(encoding) {
  if (encoding_ == SheetEncoding::Bmp) return;
  // Level 1 for files: compressing harder saves a few hundred bytes a sheet and doubles the time
  // a batch spends.
  compressor_ =
      std::make_unique<Compressor>(encoding_ == SheetEncoding::FilePng ? 1 : Z_DEFAULT_COMPRESSION);
}

SheetEncoder::~SheetEncoder() = default;

std::span<const std::uint8_t> SheetEncoder::Encode(const SheetCanvas& canvas) {
  return Encode(canvas.View(), 1, file_);
}

std::span<const std::uint8_t> SheetEncoder::Encode(RgbPixels picture, std::int32_t scale,
                                                   std::vector<std::uint8_t>& room) {
  if (encoding_ != SheetEncoding::Bmp) return Png(picture, scale, room);
  return Bmp(picture, scale, room);
}

// A sheet without a background picture has at most five colours: as palette indexes its rows
// are a third of the data to compress, which more than halves the time to encode it. Scaling
// adds no colour and keeps their order of first appearance, so the unscaled picture gives the
// palette.
bool SheetEncoder::ToPaletteIndexes(RgbPixels picture) {
  // Each colour's index by a hash of the colour, in a table four times the largest palette, so
  // that probes stay short even for a picture of 256 colours. A key is the colour with bit 24
  // set; 0 marks an empty slot.
  constexpr std::uint32_t Slots = 1024;
  std::array<std::uint32_t, Slots> keys{};
  std::array<std::uint8_t, Slots> indexes;
  paletteSize_ = 0;
  const auto width = static_cast<std::size_t>(picture.width);
  indexes_.resize(width * static_cast<std::size_t>(picture.height));
  for (std::size_t y = 0; y < static_cast<std::size_t>(picture.height); ++y) {
    std::uint8_t* index = indexes_.data() + y * width;
    if (sameAsAbove_[y]) {
      std::memcpy(index, index - width, width);
      continue;
    }
    const Rgb* pixels = picture.pixels + y * width;
    // Run by run: a page's rows are long runs of one colour.
    for (std::size_t x = 0; x < width;) {
      const Rgb colour = pixels[x];
      const std::uint32_t key =
          1u << 24 | std::uint32_t{colour.r} << 16 | std::uint32_t{colour.g} << 8 | colour.b;
      std::uint32_t slot = (key * 0x9E3779B1u) >> 22;  // [0, 1023]
      while (keys[slot] != key && keys[slot] != 0) slot = (slot + 1) % Slots;
      if (keys[slot] == 0) {
        if (paletteSize_ == 256) return false;
        keys[slot] = key;
        indexes[slot] = static_cast<std::uint8_t>(paletteSize_);
        std::memcpy(&palette_[3 * paletteSize_], &colour, 3);
        ++paletteSize_;
      }
      const std::uint8_t found = indexes[slot];
      index[x++] = found;
      while (x < width && pixels[x] == colour) index[x++] = found;
    }
  }
  return true;
}

// Rows the same as the one above are copied instead of made again: a sheet has runs of them
// between its weeks and below its grid.
void SheetEncoder::MarkRowsSameAsAbove(RgbPixels picture) {
  const auto width = static_cast<std::size_t>(picture.width);
  sameAsAbove_.assign(static_cast<std::size_t>(picture.height), false);
  for (std::size_t y = 1; y < sameAsAbove_.size(); ++y) {
    const Rgb* row = picture.pixels + y * width;
    sameAsAbove_[y] = std::memcmp(row, row - width, width * sizeof(Rgb)) == 0;
  }
}

// A sheet's few colours fit in 1, 2 or 4 bits a pixel, which leaves the compressor a half or less
// of the bytes.
int SheetEncoder::BitsPerIndex() const {
  if (paletteSize_ <= 2) return 1;
  if (paletteSize_ <= 4) return 2;
  if (paletteSize_ <= 16) return 4;
  return 8;
}

std::span<const std::uint8_t> SheetEncoder::Png(RgbPixels picture, std::int32_t scale,
                                                std::vector<std::uint8_t>& file) {
  MarkRowsSameAsAbove(picture);
  const bool palette = encoding_ == SheetEncoding::FilePng && ToPaletteIndexes(picture);
  const int bits = palette ? BitsPerIndex() : 8;
  const auto width = static_cast<std::size_t>(picture.width);
  const auto height = static_cast<std::size_t>(picture.height);
  const auto repeats = static_cast<std::size_t>(scale);
  const std::size_t scaledWidth = width * repeats;
  const std::size_t scanline = 1 + (palette ? (scaledWidth * bits + 7) / 8 : 3 * scaledWidth);
  const std::size_t rawSize = scanline * height * repeats;
  // The scanlines of one picture row, which are all the same.
  const std::size_t rowGroup = scanline * repeats;
  const std::size_t groupsPerBatch = std::clamp<std::size_t>(ScanlineBatch / rowGroup, 1, height);
  rows_.resize(groupsPerBatch * rowGroup);

  // Room for the whole of a sheet's compressed rows, and to start with for a page's.
  const std::size_t start =
      PngHeadRoom + 12 + compressor_->Bound(std::min(rawSize, ScanlineBatch)) + 12;
  if (file.size() < start) file.resize(start);
  std::uint8_t* at = file.data();
  std::memcpy(at, PngSignature, sizeof PngSignature);
  at += sizeof PngSignature;
  PutBig32(at + 8, static_cast<std::uint32_t>(scaledWidth));
  PutBig32(at + 12, static_cast<std::uint32_t>(height * repeats));
  at[16] = static_cast<std::uint8_t>(bits);  // bits per sample
  at[17] = palette ? PaletteColourType : RgbColourType;
  at[18] = at[19] = at[20] = 0;  // deflate, adaptive filters, not interlaced
  at = CloseChunk(at, "IHDR", 13);
  if (palette) {
    std::memcpy(at + 8, palette_.data(), 3 * paletteSize_);
    at = CloseChunk(at, "PLTE", 3 * paletteSize_);
  }

  const auto idat = static_cast<std::size_t>(at - file.data());
  std::size_t used = idat + 8;
  if (!compressor_->Begin()) return {};
  for (std::size_t y = 0; y < height;) {
    const std::size_t groups = std::min(groupsPerBatch, height - y);
    for (std::size_t k = 0; k < groups; ++k, ++y) {
      std::uint8_t* line = rows_.data() + k * rowGroup;
      if (k > 0 && sameAsAbove_[y]) {
        std::memcpy(line, line - rowGroup, rowGroup);
        continue;
      }
      if (palette) {
        PaletteScanline(indexes_.data() + y * width, width, scale, bits, line);
      } else {
        RgbScanline(picture.pixels + y * width, width, scale, line);
      }
      for (std::size_t copy = 1; copy < repeats; ++copy) {
        std::memcpy(line + copy * scanline, line, scanline);
      }
    }
    if (!compressor_->Deflate({rows_.data(), groups * rowGroup}, y == height, file, used)) {
      return {};
    }
  }
  if (file.size() < used + 16) file.resize(used + 16);  // the checksum and the end chunk
  at = CloseChunk(file.data() + idat, "IDAT", used - idat - 8);
  at = CloseChunk(at, "IEND", 0);
  return {file.data(), static_cast<std::size_t>(at - file.data())};
}

std::span<const std::uint8_t> SheetEncoder::Bmp(RgbPixels picture, std::int32_t scale,
                                                std::vector<std::uint8_t>& file) {
  const auto width = static_cast<std::size_t>(picture.width);
  const auto repeats = static_cast<std::size_t>(scale);
  const std::size_t scaledWidth = width * repeats;
  const std::size_t scaledHeight = static_cast<std::size_t>(picture.height) * repeats;
  const std::size_t row = (3 * scaledWidth + 3) / 4 * 4;  // rows end on four-byte boundaries
  const std::size_t size = BmpHeader + row * scaledHeight;
  if (file.size() < size) file.resize(size);

  std::uint8_t* at = file.data();
  std::memset(at, 0, BmpHeader);
  at[0] = 'B';
  at[1] = 'M';
  PutLittle(at + 2, static_cast<std::uint32_t>(size), 4);
  PutLittle(at + 10, BmpHeader, 4);  // where the pixels start
  PutLittle(at + 14, 40, 4);         // the size of the info header
  PutLittle(at + 18, static_cast<std::uint32_t>(scaledWidth), 4);
  PutLittle(at + 22, static_cast<std::uint32_t>(scaledHeight), 4);  // the bottom row comes first
  PutLittle(at + 26, 1, 2);                                         // planes
  PutLittle(at + 28, 24, 2);  // bits per pixel; compression, at 30, stays 0
  PutLittle(at + 34, static_cast<std::uint32_t>(row * scaledHeight), 4);
  PutLittle(at + 38, BmpPixelsPerMetre, 4);
  PutLittle(at + 42, BmpPixelsPerMetre, 4);

  const Rgb* pixel = picture.pixels;
  for (std::size_t y = 0; y < scaledHeight; y += repeats) {
    std::uint8_t* line = file.data() + BmpHeader + (scaledHeight - 1 - y) * row;
    std::uint8_t* to = line;
    for (std::size_t x = 0; x < width; ++x, ++pixel) {
      for (std::size_t k = 0; k < repeats; ++k, to += 3) {
        to[0] = pixel->b;
        to[1] = pixel->g;
        to[2] = pixel->r;
      }
    }
    std::memset(to, 0, row - 3 * scaledWidth);
    for (std::size_t copy = 1; copy < repeats; ++copy) std::memcpy(line - copy * row, line, row);
  }
  return {file.data(), size};
}

QByteArray EncodeSheet(const SheetCanvas& canvas, SheetEncoding encoding) {
  SheetEncoder encoder(encoding);
  const std::span<const std::uint8_t> bytes = encoder.Encode(canvas);
  return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                    static_cast<qsizetype>(bytes.size()));
}

}  // namespace calsheet
