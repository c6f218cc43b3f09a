// One full sheet as the window draws it, and the holiday resolution inside it.
#include <benchmark/benchmark.h>

#include <vector>

#include "calendar/holiday_entry.h"
#include "calendar/holiday_resolution.h"
#include "render/digit_font.h"
#include "render/month_sheet.h"
#include "render/sheet_canvas.h"

namespace calsheet {
namespace {

const std::vector<HolidayEntry> National(NationalHolidayTable.begin(), NationalHolidayTable.end());

void BM_DrawSheetAllHalos(benchmark::State& state) {
  InitDigitFont();
  const SheetOptions options{true, true, true, false};
  SheetCanvas canvas(Rgb{212, 208, 200});
  for (auto _ : state) {
    ResetCanvas(canvas, std::nullopt);
    auto caption = DrawSheet(canvas, options, u"2024", u"03", National);
    benchmark::DoNotOptimize(caption);
    benchmark::DoNotOptimize(canvas.AllPixels().data());
  }
}
BENCHMARK(BM_DrawSheetAllHalos);

void BM_ResolveHolidaysNational(benchmark::State& state) {
  for (auto _ : state) {
    HolidayFlags flags = ResolveHolidays(National, u"2024", u"03");
    benchmark::DoNotOptimize(flags);
  }
}
BENCHMARK(BM_ResolveHolidaysNational);

}  // namespace
}  // namespace calsheet
