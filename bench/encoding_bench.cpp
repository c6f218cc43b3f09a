// A drawn sheet encoded as the tool's batches encode it (one kept encoder), and once as the
// clipboard does.
#include <benchmark/benchmark.h>

#include <vector>

#include "image/sheet_encoding.h"
#include "render/month_sheet.h"

namespace calsheet {
namespace {

SheetCanvas March(const BackgroundPicture& background = std::nullopt) {
  const std::vector<HolidayEntry> national(NationalHolidayTable.begin(),
                                           NationalHolidayTable.end());
  SheetCanvas canvas(Rgb{212, 208, 200});
  ResetCanvas(canvas, background);
  DrawSheet(canvas, SheetOptions{true, true, true, false}, u"2024", u"03", national);
  return canvas;
}

// A photo stands in as a smooth picture of many colours.
BackgroundPicture Photo() {
  RgbImage picture{SheetCanvas::Width, SheetCanvas::Height, {}};
  for (std::int32_t y = 0; y < picture.height; ++y) {
    for (std::int32_t x = 0; x < picture.width; ++x) {
      picture.pixels.push_back(Rgb{static_cast<std::uint8_t>(2 * x + y),
                                   static_cast<std::uint8_t>(x * y / 40),
                                   static_cast<std::uint8_t>(200 - y)});
    }
  }
  return picture;
}

void KeptEncoder(benchmark::State& state, SheetEncoding encoding, const SheetCanvas& canvas) {
  SheetEncoder encoder(encoding);
  std::size_t size = 0;
  for (auto _ : state) {
    const auto bytes = encoder.Encode(canvas);
    benchmark::DoNotOptimize(bytes.data());
    size = bytes.size();
  }
  if (size == 0) state.SkipWithError("the encoder failed");
  state.counters["file_bytes"] = static_cast<double>(size);
}

void BM_EncodeFilePng(benchmark::State& state) {
  KeptEncoder(state, SheetEncoding::FilePng, March());
}
BENCHMARK(BM_EncodeFilePng);

// More than 256 colours: RGB rows instead of a palette.
void BM_EncodeFilePngOverPhoto(benchmark::State& state) {
  KeptEncoder(state, SheetEncoding::FilePng, March(Photo()));
}
BENCHMARK(BM_EncodeFilePngOverPhoto);

void BM_EncodeBmp(benchmark::State& state) {
  KeptEncoder(state, SheetEncoding::Bmp, March());
}
BENCHMARK(BM_EncodeBmp);

// Everything set up afresh, as for one copy to the clipboard.
void BM_EncodeSheetOnce(benchmark::State& state, SheetEncoding encoding) {
  const SheetCanvas canvas = March();
  qsizetype size = 0;
  for (auto _ : state) {
    QByteArray bytes = EncodeSheet(canvas, encoding);
    benchmark::DoNotOptimize(bytes.data());
    size = bytes.size();
  }
  state.counters["file_bytes"] = static_cast<double>(size);
}
BENCHMARK_CAPTURE(BM_EncodeSheetOnce, FilePng, SheetEncoding::FilePng);
BENCHMARK_CAPTURE(BM_EncodeSheetOnce, ClipboardPng, SheetEncoding::ClipboardPng);

}  // namespace
}  // namespace calsheet
