// A year on one page, 4 x 3 sheets at scale 4 (1664 x 1184 pixels), drawn and encoded as the tool
// does it, against the floor of encoding the same pixels with the file PNG's settings.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/page_png_floor.h"
#include "calendar/holiday_fields.h"
#include "calendar/month_texts.h"
#include "calendar/national_table.h"
#include "image/sheet_encoding.h"
#include "render/digit_font.h"
#include "render/month_sheet.h"
#include "render/page_labels.h"
#include "render/sheet_page.h"

namespace calsheet {
namespace {

constexpr PageLayout Year{4, 3, 4};
constexpr std::int32_t Scale = 4;

// The tool's work for one page: twelve sheets drawn in turn, laid and labelled, the page encoded.
class YearPage {
 public:
  YearPage()
      : holidays_(ReadHolidayFields(SortedNationalEntries())),
        canvas_(White),
        page_(Year, White),
        encoder_(SheetEncoding::FilePng) {
    InitDigitFont();
  }

  std::span<const std::uint8_t> DrawAndEncode() {
    MonthTexts texts{u"2027", u"01"};
    for (std::int32_t cell = 0; cell < Year.SheetsPerPage(); ++cell) {
      const auto caption = ResetAndDrawSheet(canvas_, std::nullopt, SheetOptions{}, texts.year,
                                             texts.month, holidays_, memory_);
      page_.Lay(cell, canvas_);
      DrawPageLabel(page_, cell, caption.value_or(u""), true);
      texts = StepMonthTexts(std::move(texts));
    }
    return encoder_.Encode(page_.View(), Scale, room_);
  }
  RgbPixels Pixels() const { return page_.View(); }

 private:
  HolidayFields holidays_;
  DrawingMemory memory_;
  SheetCanvas canvas_;
  SheetPage page_;
  SheetEncoder encoder_;
  std::vector<std::uint8_t> room_;
};

// The floor's file must be the tool's, byte for byte: the same pixels, the same settings.
bool SameFile(benchmark::State& state, YearPage& page, PagePngFloor& floor) {
  const auto drawn = page.DrawAndEncode();
  const auto floored = floor.Encode();
  if (!drawn.empty() && std::equal(drawn.begin(), drawn.end(), floored.begin(), floored.end())) {
    state.counters["file_bytes"] = static_cast<double>(drawn.size());
    return true;
  }
  state.SkipWithError("the floor's file differs from the page's");
  return false;
}

void BM_YearPageScale4(benchmark::State& state) {
  YearPage page;
  for (auto _ : state) benchmark::DoNotOptimize(page.DrawAndEncode().data());
}
BENCHMARK(BM_YearPageScale4)->Unit(benchmark::kMillisecond);

void BM_YearPageScale4Floor(benchmark::State& state) {
  YearPage page;
  page.DrawAndEncode();
  PagePngFloor floor(page.Pixels(), Scale);
  if (!SameFile(state, page, floor)) return;
  for (auto _ : state) benchmark::DoNotOptimize(floor.Encode().data());
}
BENCHMARK(BM_YearPageScale4Floor)->Unit(benchmark::kMillisecond);

// The page and the floor in turns, so that the machine's noise falls on both alike: the counters
// give the mean time of each and the page's over the floor's.
void BM_YearPageScale4OverFloor(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  YearPage page;
  page.DrawAndEncode();
  PagePngFloor floor(page.Pixels(), Scale);
  if (!SameFile(state, page, floor)) return;
  Clock::duration pageTime{}, floorTime{};
  for (auto _ : state) {
    const auto start = Clock::now();
    benchmark::DoNotOptimize(floor.Encode().data());
    const auto floorDone = Clock::now();
    benchmark::DoNotOptimize(page.DrawAndEncode().data());
    floorTime += floorDone - start;
    pageTime += Clock::now() - floorDone;
  }
  const auto pages = static_cast<double>(state.iterations());
  state.counters["page_ms"] = std::chrono::duration<double, std::milli>(pageTime).count() / pages;
  state.counters["floor_ms"] = std::chrono::duration<double, std::milli>(floorTime).count() / pages;
  state.counters["page_per_floor"] = std::chrono::duration<double>(pageTime).count() /
                                     std::chrono::duration<double>(floorTime).count();
}
BENCHMARK(BM_YearPageScale4OverFloor)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace calsheet
