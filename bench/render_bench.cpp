// One full sheet as the window and the tool draw it (reset and drawing), the floor of that, and the
// holiday resolution inside it.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/sheet_floor.h"
#include "calendar/holiday_entry.h"
#include "calendar/holiday_resolution.h"
#include "calendar/national_table.h"
#include "render/digit_font.h"
#include "render/month_sheet.h"
#include "render/sheet_canvas.h"

namespace calsheet {
namespace {

const std::vector<HolidayEntry> National(NationalHolidayTable.begin(), NationalHolidayTable.end());
const std::vector<HolidayEntry> NoEntries;
constexpr SheetOptions AllHalos{true, true, true, false};
constexpr Rgb Background{212, 208, 200};

void DrawSheetLoop(benchmark::State& state, const std::vector<HolidayEntry>& entries) {
  InitDigitFont();
  SheetCanvas canvas(Background);
  // Read once, as the window does when its list changes and the tool once per run.
  const HolidayFields holidays = ReadHolidayFields(entries);
  for (auto _ : state) {
    auto caption = ResetAndDrawSheet(canvas, std::nullopt, AllHalos, u"2024", u"03", holidays);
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
  DrawSheetLoop(state, NoEntries);
}
BENCHMARK(BM_DrawSheetAllHalosNoHolidays);

// The reset and the drawing as two calls, as the window makes them.
void BM_ResetThenDrawSheetAllHalos(benchmark::State& state) {
  InitDigitFont();
  SheetCanvas canvas(Background);
  const HolidayFields holidays = ReadHolidayFields(National);
  for (auto _ : state) {
    ResetCanvas(canvas, std::nullopt);
    auto caption = DrawSheet(canvas, AllHalos, u"2024", u"03", holidays);
    benchmark::DoNotOptimize(caption);
    benchmark::DoNotOptimize(canvas.AllPixels().data());
  }
}
BENCHMARK(BM_ResetThenDrawSheetAllHalos);

// The floor the drawing is measured against: the same pixels, checked once, from prepared parts.
void BM_DrawSheetFloor(benchmark::State& state) {
  InitDigitFont();
  const SheetFloor floor(Background, AllHalos, u"2024", u"03", National);
  SheetCanvas canvas(Background);
  floor.Draw(canvas);
  SheetCanvas drawn(Background);
  ResetAndDrawSheet(drawn, std::nullopt, AllHalos, u"2024", u"03", ReadHolidayFields(National));
  if (canvas.AllPixels() != drawn.AllPixels()) {
    state.SkipWithError("the floor's pixels differ from the sheet's");
    return;
  }
  for (auto _ : state) {
    floor.Draw(canvas);
    benchmark::DoNotOptimize(canvas.AllPixels().data());
  }
}
BENCHMARK(BM_DrawSheetFloor);

// The national table read once; resolving a month is then integer work.
void BM_ResolveHolidaysNational(benchmark::State& state) {
  const HolidayFields holidays = ReadHolidayFields(National);
  for (auto _ : state) {
    HolidayFlags flags = ResolveHolidays(holidays, u"2024", u"03");
    benchmark::DoNotOptimize(flags);
  }
}
BENCHMARK(BM_ResolveHolidaysNational);

// The law's table with its year already computed, as every drawing after the first of a year.
void BM_ResolveHolidaysLaw(benchmark::State& state) {
  const HolidayFields holidays =
      ReadHolidayFields(SortedNationalEntries(NationalTable::Law), NationalTable::Law);
  benchmark::DoNotOptimize(ResolveHolidays(holidays, u"2026", u"09"));
  for (auto _ : state) {
    HolidayFlags flags = ResolveHolidays(holidays, u"2026", u"09");
    benchmark::DoNotOptimize(flags);
  }
}
BENCHMARK(BM_ResolveHolidaysLaw);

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
