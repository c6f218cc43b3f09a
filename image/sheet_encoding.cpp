#include "image/sheet_encoding.h"

#define ZLIB_CONST
#include <zlib.h>

#include <cstring>
#include <optional>

namespace calsheet {
namespace {

constexpr std::size_t Width = SheetCanvas::Width;
constexpr std::size_t Height = SheetCanvas::Height;
constexpr std::size_t PaletteRow = 1 + Width;  // a filter byte, then the pixels
constexpr std::size_t RgbRow = 1 + 3 * Width;
constexpr std::size_t BmpRow = (3 * Width + 3) / 4 * 4;  // rows end on four-byte boundaries
constexpr std::size_t BmpHeader = 14 + 40;
constexpr std::uint32_t BmpPixelsPerMetre = 3937;  // 100 dots per inch, as Qt's writer put it

constexpr std::uint8_t PngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::uint8_t PaletteColourType = 3;
constexpr std::uint8_t RgbColourType = 2;
// Each byte less the same colour's byte of the pixel to its left: a photo changes little from one
// pixel to the next, and a sheet's runs of one colour become runs of zeros.
constexpr std::uint8_t PngFilterSub = 1;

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
void PackRow(const std::uint8_t* from, std::uint8_t* to) {
  constexpr std::size_t PerByte = 8 / Bits;
  constexpr std::size_t Whole = Width / PerByte;
  for (std::size_t i = 0; i < Whole; ++i, from += PerByte) {
    unsigned byte = 0;
    for (std::size_t k = 0; k < PerByte; ++k) byte = byte << Bits | from[k];
    to[i] = static_cast<std::uint8_t>(byte);
  }
  unsigned last = 0;
  for (std::size_t k = 0; k < PerByte; ++k) {
    last = last << Bits | (k < Width % PerByte ? from[k] : 0u);
  }
  if (Width % PerByte != 0) to[Whole] = static_cast<std::uint8_t>(last);
}

template <int Bits>
void PackRows(std::uint8_t* rows) {
  constexpr std::size_t PackedRow = 1 + (Width * Bits + 7) / 8;
  // Row by row from the top, each into the room of the rows before it, which it never outgrows.
  for (std::size_t y = 0; y < Height; ++y) {
    const std::uint8_t* from = rows + y * PaletteRow;
    std::uint8_t* to = rows + y * PackedRow;
    to[0] = from[0];
    PackRow<Bits>(from + 1, to + 1);
  }
}

}  // namespace

// One zlib stream, reset for every sheet rather than set up again, which allocates and clears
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

  // The compressed size of `in`, written at `out`, which has room for Bound(in.size()) bytes.
  std::optional<std::size_t> Deflate(std::span<const std::uint8_t> in, std::uint8_t* out,
                                     std::size_t room) {
    if (!ready || deflateReset(&stream) != Z_OK) return std::nullopt;
    stream.next_in = in.data();
    stream.avail_in = static_cast<uInt>(in.size());
    stream.next_out = out;
    stream.avail_out = static_cast<uInt>(room);
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) return std::nullopt;
    return static_cast<std::size_t>(stream.total_out);
  }
};

SheetEncoder::SheetEncoder(SheetEncoding encoding) : encoding_(encoding) {
  if (encoding_ == SheetEncoding::Bmp) {
    file_.resize(BmpHeader + BmpRow * Height);
    return;
  }
  // Level 1 for files: compressing harder saves a few hundred bytes a sheet and doubles the time
  // a batch spends.
  compressor_ =
      std::make_unique<Compressor>(encoding_ == SheetEncoding::FilePng ? 1 : Z_DEFAULT_COMPRESSION);
  rows_.resize(RgbRow * Height);
  // Signature, header, the largest palette, the pixel chunk, the end chunk.
  file_.resize(8 + 25 + 12 + palette_.size() + 12 + compressor_->Bound(RgbRow * Height) + 12);
}

SheetEncoder::~SheetEncoder() = default;

std::span<const std::uint8_t> SheetEncoder::Encode(const SheetCanvas& canvas) {
  if (encoding_ == SheetEncoding::Bmp) return Bmp(canvas);
  if (encoding_ == SheetEncoding::FilePng && ToPaletteRows(canvas)) {
    return Png(PaletteColourType, PackPaletteRows());
  }
  ToRgbRows(canvas);
  return Png(RgbColourType, 8);
}

// A sheet without a background picture has at most five colours: as palette indexes its rows
// are a third of the data to compress, which more than halves the time to encode it.
bool SheetEncoder::ToPaletteRows(const SheetCanvas& canvas) {
  // Each colour's index by a hash of the colour, in a table four times the largest palette, so
  // that probes stay short even for a picture of 256 colours. A key is the colour with bit 24
  // set; 0 marks an empty slot.
  constexpr std::uint32_t Slots = 1024;
  std::array<std::uint32_t, Slots> keys{};
  std::array<std::uint8_t, Slots> indexes;
  paletteSize_ = 0;
  const Rgb* pixel = canvas.AllPixels().data();
  std::uint32_t lastKey = 0;
  std::uint8_t lastIndex = 0;
  for (std::size_t y = 0; y < Height; ++y) {
    std::uint8_t* line = rows_.data() + y * PaletteRow;
    *line++ = 0;  // no filter: indexes do not predict one another
    for (std::size_t x = 0; x < Width; ++x, ++pixel) {
      const std::uint32_t key =
          1u << 24 | std::uint32_t{pixel->r} << 16 | std::uint32_t{pixel->g} << 8 | pixel->b;
      if (key != lastKey) {
        std::uint32_t slot = (key * 0x9E3779B1u) >> 22;  // [0, 1023]
        while (keys[slot] != key && keys[slot] != 0) slot = (slot + 1) % Slots;
        if (keys[slot] == 0) {
          if (paletteSize_ == 256) return false;
          keys[slot] = key;
          indexes[slot] = static_cast<std::uint8_t>(paletteSize_);
          std::memcpy(&palette_[3 * paletteSize_], pixel, 3);
          ++paletteSize_;
        }
        lastKey = key;
        lastIndex = indexes[slot];
      }
      line[x] = lastIndex;
    }
  }
  return true;
}

// A sheet's few colours fit in 1, 2 or 4 bits a pixel, which leaves the compressor a half or less
// of the bytes. Returns the bits a pixel.
int SheetEncoder::PackPaletteRows() {
  if (paletteSize_ <= 2) {
    PackRows<1>(rows_.data());
    return 1;
  }
  if (paletteSize_ <= 4) {
    PackRows<2>(rows_.data());
    return 2;
  }
  if (paletteSize_ <= 16) {
    PackRows<4>(rows_.data());
    return 4;
  }
  return 8;
}

void SheetEncoder::ToRgbRows(const SheetCanvas& canvas) {
  static_assert(sizeof(Rgb) == 3, "canvas rows are PNG's RGB rows");
  const auto* pixels = reinterpret_cast<const std::uint8_t*>(canvas.AllPixels().data());
  for (std::size_t y = 0; y < Height; ++y) {
    const std::uint8_t* row = pixels + y * (RgbRow - 1);
    std::uint8_t* line = rows_.data() + y * RgbRow;
    line[0] = PngFilterSub;
    std::memcpy(line + 1, row, 3);
    for (std::size_t i = 3; i < RgbRow - 1; ++i) {
      line[1 + i] = static_cast<std::uint8_t>(row[i] - row[i - 3]);
    }
  }
}

std::span<const std::uint8_t> SheetEncoder::Png(std::uint8_t colourType, int bitDepth) {
  const bool palette = colourType == PaletteColourType;
  std::uint8_t* at = file_.data();
  std::memcpy(at, PngSignature, sizeof PngSignature);
  at += sizeof PngSignature;

  PutBig32(at + 8, Width);
  PutBig32(at + 12, Height);
  at[16] = static_cast<std::uint8_t>(bitDepth);  // bits per sample
  at[17] = colourType;
  at[18] = at[19] = at[20] = 0;  // deflate, adaptive filters, not interlaced
  at = CloseChunk(at, "IHDR", 13);

  if (palette) {
    std::memcpy(at + 8, palette_.data(), 3 * paletteSize_);
    at = CloseChunk(at, "PLTE", 3 * paletteSize_);
  }

  const std::size_t rowBytes = palette ? (Width * bitDepth + 7) / 8 : 3 * Width;
  const std::size_t rowsSize = (1 + rowBytes) * Height;
  // Room for all but the chunk's checksum and the end chunk.
  const std::size_t room = static_cast<std::size_t>(file_.data() + file_.size() - (at + 8)) - 16;
  const auto compressed = compressor_->Deflate({rows_.data(), rowsSize}, at + 8, room);
  if (!compressed) return {};
  at = CloseChunk(at, "IDAT", *compressed);
  at = CloseChunk(at, "IEND", 0);
  return {file_.data(), static_cast<std::size_t>(at - file_.data())};
}

std::span<const std::uint8_t> SheetEncoder::Bmp(const SheetCanvas& canvas) {
  std::uint8_t* at = file_.data();
  std::memset(at, 0, BmpHeader);
  at[0] = 'B';
  at[1] = 'M';
  PutLittle(at + 2, static_cast<std::uint32_t>(file_.size()), 4);
  PutLittle(at + 10, BmpHeader, 4);  // where the pixels start
  PutLittle(at + 14, 40, 4);         // the size of the info header
  PutLittle(at + 18, Width, 4);
  PutLittle(at + 22, Height, 4);  // positive: the bottom row comes first
  PutLittle(at + 26, 1, 2);       // planes
  PutLittle(at + 28, 24, 2);      // bits per pixel; compression, at 30, stays 0
  PutLittle(at + 34, BmpRow * Height, 4);
  PutLittle(at + 38, BmpPixelsPerMetre, 4);
  PutLittle(at + 42, BmpPixelsPerMetre, 4);

  const SheetCanvas::Pixels& pixels = canvas.AllPixels();
  for (std::size_t y = 0; y < Height; ++y) {
    std::uint8_t* line = file_.data() + BmpHeader + (Height - 1 - y) * BmpRow;
    const Rgb* pixel = &pixels[y * Width];
    for (std::size_t x = 0; x < Width; ++x, ++pixel) {
      line[3 * x] = pixel->b;
      line[3 * x + 1] = pixel->g;
      line[3 * x + 2] = pixel->r;
    }
    std::memset(line + 3 * Width, 0, BmpRow - 3 * Width);
  }
  return file_;
}

QByteArray EncodeSheet(const SheetCanvas& canvas, SheetEncoding encoding) {
  SheetEncoder encoder(encoding);
  const std::span<const std::uint8_t> bytes = encoder.Encode(canvas);
  return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                    static_cast<qsizetype>(bytes.size()));
}

}  // namespace calsheet
