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

// The canvas is reset first, as every drawing command does.
void DrawSheetLoop(benchmark::State& state, const std::vector<HolidayEntry>& entries) {
  InitDigitFont();
  const SheetOptions options{true, true, true, false};
  SheetCanvas canvas(Rgb{212, 208, 200});
  // Read once, as the window does when its list changes and the tool once per run.
  const HolidayFields holidays = ReadHolidayFields(entries);
  for (auto _ : state) {
    ResetCanvas(canvas, std::nullopt);
    auto caption = DrawSheet(canvas, options, u"2024", u"03", holidays);
    benchmark::DoNotOptimize(caption);
    benchmark::DoNotOptimize(canvas.AllPixels().data());
  }
}

void BM_DrawSheetAllHalos(benchmark::State& state) {
  DrawSheetLoop(state, National);
}
BENCHMARK(BM_DrawSheetAllHalos);

// The same sheet without holidays: what the drawing itself costs.
void BM_DrawSheetAllHalosNoHolidays(benchmark::State& state) {
  DrawSheetLoop(state, {});
}
BENCHMARK(BM_DrawSheetAllHalosNoHolidays);

// The national table read once; resolving a month is then integer work.
void BM_ResolveHolidaysNational(benchmark::State& state) {
  const HolidayFields holidays = ReadHolidayFields(National);
  for (auto _ : state) {
    HolidayFlags flags = ResolveHolidays(holidays, u"2024", u"03");
    benchmark::DoNotOptimize(flags);
  }
}
BENCHMARK(BM_ResolveHolidaysNational);

// Reading the entries as well, as a list that changes before every drawing would need.
void BM_ReadAndResolveHolidaysNational(benchmark::State& state) {
  for (auto _ : state) {
    HolidayFlags flags = ResolveHolidays(National, u"2024", u"03");
    benchmark::DoNotOptimize(flags);
  }
}
BENCHMARK(BM_ReadAndResolveHolidaysNational);

}  // namespace
}  // namespace calsheet
