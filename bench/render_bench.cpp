// One full sheet as the window and the tool draw it (reset and drawing), the floor of that, and the
// holiday resolution inside it.
#include <benchmark/benchmark.h>

#include <chrono>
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
  DrawingMemory memory;
  for (auto _ : state) {
    auto caption =
        ResetAndDrawSheet(canvas, std::nullopt, AllHalos, u"2024", u"03", holidays, memory);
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
  DrawingMemory memory;
  for (auto _ : state) {
    ResetCanvas(canvas, std::nullopt);
    auto caption = DrawSheet(canvas, AllHalos, u"2024", u"03", holidays, memory);
    benchmark::DoNotOptimize(caption);
    benchmark::DoNotOptimize(canvas.AllPixels().data());
  }
}
BENCHMARK(BM_ResetThenDrawSheetAllHalos);

// The floor the drawing is measured against, giving the same pixels (checked once) from prepared
// parts.
bool FloorDrawsTheSheet(benchmark::State& state, const SheetFloor& floor) {
  SheetCanvas fromFloor(Background);
  floor.Draw(fromFloor);
  SheetCanvas drawn(Background);
  DrawingMemory memory;
  ResetAndDrawSheet(drawn, std::nullopt, AllHalos, u"2024", u"03", ReadHolidayFields(National),
                    memory);
  if (fromFloor.AllPixels() == drawn.AllPixels()) return true;
  state.SkipWithError("the floor's pixels differ from the sheet's");
  return false;
}

void BM_DrawSheetFloor(benchmark::State& state) {
  InitDigitFont();
  const SheetFloor floor(Background, AllHalos, u"2024", u"03", National);
  if (!FloorDrawsTheSheet(state, floor)) return;
  SheetCanvas canvas(Background);
  for (auto _ : state) {
    floor.Draw(canvas);
    benchmark::DoNotOptimize(canvas.AllPixels().data());
  }
}
BENCHMARK(BM_DrawSheetFloor);

// The sheet and the floor in turns of a hundred drawings each, so that the machine's noise falls
// on both alike: the counters give the mean time of each and the sheet's over the floor's.
void DrawSheetOverFloor(benchmark::State& state, const std::vector<HolidayEntry>& entries) {
  const HolidayFields holidays = ReadHolidayFields(entries);
  DrawingMemory memory;
  using Clock = std::chrono::steady_clock;
  constexpr int Turn = 100;
  InitDigitFont();
  const SheetFloor floor(Background, AllHalos, u"2024", u"03", National);
  if (!FloorDrawsTheSheet(state, floor)) return;
  SheetCanvas canvas(Background);
  Clock::duration sheetTime{}, floorTime{};
  for (auto _ : state) {
    const auto start = Clock::now();
    for (int i = 0; i < Turn; ++i) {
      floor.Draw(canvas);
      benchmark::DoNotOptimize(canvas.AllPixels().data());
    }
    const auto floorDone = Clock::now();
    for (int i = 0; i < Turn; ++i) {
      auto caption =
          ResetAndDrawSheet(canvas, std::nullopt, AllHalos, u"2024", u"03", holidays, memory);
      benchmark::DoNotOptimize(caption);
      benchmark::DoNotOptimize(canvas.AllPixels().data());
    }
    floorTime += floorDone - start;
    sheetTime += Clock::now() - floorDone;
  }
  const double drawings = static_cast<double>(state.iterations()) * Turn;
  state.counters["sheet_ns"] =
      std::chrono::duration<double, std::nano>(sheetTime).count() / drawings;
  state.counters["floor_ns"] =
      std::chrono::duration<double, std::nano>(floorTime).count() / drawings;
  state.counters["sheet_per_floor"] = std::chrono::duration<double>(sheetTime).count() /
                                      std::chrono::duration<double>(floorTime).count();
}

void BM_DrawSheetAllHalosOverFloor(benchmark::State& state) {
  DrawSheetOverFloor(state, National);
}
BENCHMARK(BM_DrawSheetAllHalosOverFloor);

void BM_DrawSheetAllHalosNoHolidaysOverFloor(benchmark::State& state) {
  DrawSheetOverFloor(state, NoEntries);
}
BENCHMARK(BM_DrawSheetAllHalosNoHolidaysOverFloor);

// The national table read once; resolving a month is then integer work.
void BM_ResolveHolidaysNational(benchmark::State& state) {
  const HolidayFields holidays = ReadHolidayFields(National);
  HolidayMemory memory;
  for (auto _ : state) {
    HolidayFlags flags = ResolveHolidays(holidays, memory, u"2024", u"03");
    benchmark::DoNotOptimize(flags);
  }
}
BENCHMARK(BM_ResolveHolidaysNational);

// The law's table with its year already computed, as every drawing after the first of a year.
void BM_ResolveHolidaysLaw(benchmark::State& state) {
  const HolidayFields holidays =
      ReadHolidayFields(SortedNationalEntries(NationalTable::Law), NationalTable::Law);
  HolidayMemory memory;
  benchmark::DoNotOptimize(ResolveHolidays(holidays, memory, u"2026", u"09"));
  for (auto _ : state) {
    HolidayFlags flags = ResolveHolidays(holidays, memory, u"2026", u"09");
    benchmark::DoNotOptimize(flags);
  }
}
BENCHMARK(BM_ResolveHolidaysLaw);

// Reading the entries as well, as a list that changes before every drawing would need.
void BM_ReadAndResolveHolidaysNational(benchmark::State& state) {
  HolidayMemory memory;
  for (auto _ : state) {
    HolidayFlags flags = ResolveHolidays(ReadHolidayFields(National), memory, u"2024", u"03");
    benchmark::DoNotOptimize(flags);
  }
}
BENCHMARK(BM_ReadAndResolveHolidaysNational);

}  // namespace
}  // namespace calsheet
