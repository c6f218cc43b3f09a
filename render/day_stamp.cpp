#include "render/day_stamp.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstring>
#include <memory>
#include <span>

#include "render/digit_font.h"
#include "render/glyph.h"

namespace calsheet {
namespace {

constexpr std::int32_t Places = DayStampPlaces;

// A two-place field's halo reaches one pixel beyond the ink of its glyphs: this box of 13 x 9
// pixels, laid 40 bytes a row (its 39 and one to spare).
constexpr std::int32_t BoxLeft = GlyphInkLeft - 1;
constexpr std::int32_t BoxTop = GlyphInkTop - 1;
constexpr std::int32_t BoxWidth = (Places - 1) * GlyphWidth + GlyphInkRight + 2 - BoxLeft;
constexpr std::int32_t BoxHeight = GlyphInkBottom + 2 - BoxTop;
static_assert(BoxWidth == 13 && BoxHeight == 9);
constexpr std::size_t RowBytes = 40;
static_assert(RowBytes >= BoxWidth * sizeof(Rgb));

using RowBytesOf = std::array<std::uint8_t, RowBytes>;
using BoxBytes = std::array<RowBytesOf, BoxHeight>;

// Byte masks, 0xff over each channel of a pixel that the halo (ring: halo that is not ink) or the
// number (ink) sets.
struct DayMasks {
  BoxBytes ring{};
  BoxBytes ink{};
};

// Whether the pixel at (column, row) of the number's field is ink.
bool IsInk(const DigitFont& font, std::int32_t number, std::int32_t column, std::int32_t row) {
  const std::int32_t digits[Places] = {number / 10, number % 10};
  if (column < 0 || column >= Places * GlyphWidth) return false;
  const std::int32_t place = column / GlyphWidth;
  if (place == 0 && number < 10) return false;  // right-aligned, no leading zero
  return IsGlyphInk(font[static_cast<std::size_t>(digits[place])], column % GlyphWidth, row);
}

DayMasks MasksOf(const DigitFont& font, std::int32_t number) {
  const auto inkAt = [&font, number](std::int32_t column, std::int32_t row) {
    return IsInk(font, number, column, row);
  };
  DayMasks masks;
  for (std::int32_t row = 0; row < BoxHeight; ++row) {
    for (std::int32_t column = 0; column < BoxWidth; ++column) {
      const std::int32_t fieldColumn = BoxLeft + column;
      const std::int32_t fieldRow = BoxTop + row;
      if (!InHalo(inkAt, fieldColumn, fieldRow)) continue;
      BoxBytes& set = inkAt(fieldColumn, fieldRow) ? masks.ink : masks.ring;
      std::fill_n(set[static_cast<std::size_t>(row)].begin() + column * 3, 3, 0xff);
    }
  }
  return masks;
}

// A stamp is laid as `keep` and `paint`: the canvas keeps its bytes where keep is 0xff and takes
// paint's elsewhere (paint is 0 where keep is set).
BoxBytes PaintOf(const DayMasks& masks, Rgb colour, const Rgb* outline) {
  const std::uint8_t ink[3] = {colour.r, colour.g, colour.b};
  const Rgb ringColour = outline ? *outline : Rgb{};  // no halo: the ring adds nothing
  const std::uint8_t ring[3] = {ringColour.r, ringColour.g, ringColour.b};
  BoxBytes paint;
  for (std::size_t row = 0; row < paint.size(); ++row) {
    for (std::size_t i = 0; i < RowBytes; ++i) {
      paint[row][i] = static_cast<std::uint8_t>((masks.ink[row][i] & ink[i % 3]) |
                                                (masks.ring[row][i] & ring[i % 3]));
    }
  }
  return paint;
}

BoxBytes KeepOf(const DayMasks& masks, bool outlined) {
  BoxBytes keep;
  for (std::size_t row = 0; row < keep.size(); ++row) {
    for (std::size_t i = 0; i < RowBytes; ++i) {
      const std::uint8_t ring = outlined ? masks.ring[row][i] : 0;
      keep[row][i] = static_cast<std::uint8_t>(~(masks.ink[row][i] | ring));
    }
  }
  return keep;
}

// The sheet draws its days in these, with a white halo or none; their paint is prepared with the
// stamps, any other colours' paint is made when it is laid.
constexpr std::array<Rgb, 3> SheetInk{Black, Red, Blue};
constexpr Rgb SheetOutline = White;

// A number's stamps, indexed [outlined]: without a halo its ring is left out.
struct DayStamps {
  DayMasks masks;
  std::array<BoxBytes, 2> keep;
  std::array<std::array<BoxBytes, 2>, SheetInk.size()> paint;  // [sheet ink][outlined]
  std::array<std::int32_t, 2> firstRow{}, lastRow{};           // the rows that hold any pixel
};

DayStamps StampsOf(const DigitFont& font, std::int32_t number) {
  DayStamps stamps;
  stamps.masks = MasksOf(font, number);
  for (const bool outlined : {false, true}) {
    stamps.keep[outlined] = KeepOf(stamps.masks, outlined);
    for (std::size_t ink = 0; ink < SheetInk.size(); ++ink) {
      stamps.paint[ink][outlined] =
          PaintOf(stamps.masks, SheetInk[ink], outlined ? &SheetOutline : nullptr);
    }
    const auto& keep = stamps.keep[outlined];
    const auto blank = [](const RowBytesOf& row) {
      return std::all_of(row.begin(), row.end(), [](std::uint8_t b) { return b == 0xff; });
    };
    stamps.firstRow[outlined] =
        static_cast<std::int32_t>(std::find_if_not(keep.begin(), keep.end(), blank) - keep.begin());
    stamps.lastRow[outlined] = static_cast<std::int32_t>(
        keep.rend() - std::find_if_not(keep.rbegin(), keep.rend(), blank) - 1);
  }
  return stamps;
}

const std::array<DayStamps, DayStampNumbers>& Stamps() {
  static const auto stamps = [] {
    auto all = std::make_unique<std::array<DayStamps, DayStampNumbers>>();
    for (std::size_t number = 0; number < all->size(); ++number) {
      (*all)[number] = StampsOf(GetDigitFont(), static_cast<std::int32_t>(number));
    }
    return all;
  }();
  return *stamps;
}

// A box row is laid as one 32-byte word and one 8-byte word. Built for AVX2 as well where the
// processor has one, so that the 32 bytes take one instruction rather than two.
using Word32 = std::uint64_t __attribute__((vector_size(32)));
#if defined(__x86_64__)
#define CALSHEET_WITH_AVX2 __attribute__((target_clones("avx2", "default")))
#else
#define CALSHEET_WITH_AVX2
#endif

template <typename Word>
inline void LayWord(std::uint8_t* pixels, const std::uint8_t* keep, const std::uint8_t* paint) {
  Word now, keepWord, paintWord;
  std::memcpy(&now, pixels, sizeof now);
  std::memcpy(&keepWord, keep, sizeof keepWord);
  std::memcpy(&paintWord, paint, sizeof paintWord);
  now = (now & keepWord) | paintWord;
  std::memcpy(pixels, &now, sizeof now);
}

// The canvas keeps its bytes where `keep` is 0xff and takes `paint` elsewhere (paint is 0 where
// keep is set).
inline void Lay(std::uint8_t* box, const BoxBytes& keep, const BoxBytes& paint,
                std::int32_t firstRow, std::int32_t lastRow) {
  static_assert(sizeof(Word32) + sizeof(std::uint64_t) == RowBytes);
  for (std::int32_t row = firstRow; row <= lastRow; ++row) {
    std::uint8_t* const line = box + static_cast<std::ptrdiff_t>(row) * SheetCanvas::Width * 3;
    const std::uint8_t* const keepRow = keep[static_cast<std::size_t>(row)].data();
    const std::uint8_t* const paintRow = paint[static_cast<std::size_t>(row)].data();
    LayWord<Word32>(line, keepRow, paintRow);
    LayWord<std::uint64_t>(line + sizeof(Word32), keepRow + sizeof(Word32),
                           paintRow + sizeof(Word32));
  }
}

}  // namespace

bool DayStampFits(std::int32_t x, std::int32_t y) {
  // The spare byte after the box's last pixel must lie on the canvas too.
  const std::int32_t left = x + BoxLeft;
  const std::int32_t top = y + BoxTop;
  return left >= 0 && left + BoxWidth < SheetCanvas::Width && top >= 0 &&
         top + BoxHeight <= SheetCanvas::Height;
}

CALSHEET_WITH_AVX2
void LayDayStamps(SheetCanvas& canvas, std::span<const DayPlace> days, const Rgb* outline) {
  const std::array<DayStamps, DayStampNumbers>& all = Stamps();
  const bool outlined = outline != nullptr;
  const bool sheetOutline = !outlined || *outline == SheetOutline;
  auto* const pixels = reinterpret_cast<std::uint8_t*>(canvas.WritablePixels().data());
  for (const DayPlace& day : days) {
    assert(day.number >= 0 && day.number < DayStampNumbers && DayStampFits(day.x, day.y));
    const DayStamps& stamps = all[static_cast<std::size_t>(day.number)];
    std::uint8_t* const box =
        pixels +
        (static_cast<std::ptrdiff_t>(day.y + BoxTop) * SheetCanvas::Width + day.x + BoxLeft) * 3;
    const auto* const sheetInk = std::find(SheetInk.begin(), SheetInk.end(), day.colour);
    if (sheetInk != SheetInk.end() && sheetOutline) {
      const auto ink = static_cast<std::size_t>(sheetInk - SheetInk.begin());
      Lay(box, stamps.keep[outlined], stamps.paint[ink][outlined], stamps.firstRow[outlined],
          stamps.lastRow[outlined]);
    } else {
      Lay(box, stamps.keep[outlined], PaintOf(stamps.masks, day.colour, outline),
          stamps.firstRow[outlined], stamps.lastRow[outlined]);
    }
  }
}

}  // namespace calsheet
