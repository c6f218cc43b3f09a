// A drawing in the window as it is worked out, without the screen: the sheet, then what a screen
// reader is told of it, for the year's first month and its last.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "calendar/holiday_entry.h"
#include "calendar/holiday_fields.h"
#include "calendar/national_table.h"
#include "render/digit_font.h"
#include "render/month_sheet.h"
#include "render/sheet_canvas.h"
#include "ui/sheet_description.h"

namespace calsheet {
namespace {

// The window's list as it starts under each table (range 1: 0 the built-in table, 1 the law).
NationalTable TableOf(const benchmark::State& state) {
  return state.range(1) == 0 ? NationalTable::Table : NationalTable::Law;
}

std::u16string MonthText(std::int64_t month) {
  return {static_cast<char16_t>(u'0' + month / 10), static_cast<char16_t>(u'0' + month % 10)};
}

void BM_SheetDescription(benchmark::State& state) {
  const std::u16string caption = u"2026/" + MonthText(state.range(0));
  const NationalTable table = TableOf(state);
  const std::vector<HolidayEntry> entries = SortedNationalEntries(table);
  for (auto _ : state) {
    auto text = SheetDescription(caption, entries, table, true);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_SheetDescription)->ArgsProduct({{1, 12}, {0, 1}});

void BM_DrawSheetAndDescribeIt(benchmark::State& state) {
  InitDigitFont();
  SheetCanvas canvas(Rgb{212, 208, 200});
  const NationalTable table = TableOf(state);
  const std::vector<HolidayEntry> entries = SortedNationalEntries(table);
  const HolidayFields holidays = ReadHolidayFields(entries, table);
  DrawingMemory memory;
  const std::u16string month = MonthText(state.range(0));
  for (auto _ : state) {
    const auto caption =
        ResetAndDrawSheet(canvas, std::nullopt, SheetOptions{}, u"2026", month, holidays, memory);
    auto text = SheetDescription(*caption, entries, table, false);
    benchmark::DoNotOptimize(text.data());
    benchmark::DoNotOptimize(canvas.AllPixels().data());
  }
}
BENCHMARK(BM_DrawSheetAndDescribeIt)->ArgsProduct({{1, 12}, {0, 1}});

}  // namespace
}  // namespace calsheet
