// The law calendar: one year's holidays worked out afresh, and asked for again.
#include <benchmark/benchmark.h>

#include "calendar/equinox_instant.h"
#include "calendar/law_calendar.h"
#include "calendar/law_calendar_test_seam.h"

namespace calsheet::law {
namespace {

// Dominated by the two equinox searches.
void BM_LawYearFirstTime(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    test_seam::ForgetComputedYears();
    state.ResumeTiming();
    auto days = HolidaysOfYear(2026, AllItems);
    benchmark::DoNotOptimize(days);
  }
}
BENCHMARK(BM_LawYearFirstTime);

void BM_LawYearAgain(benchmark::State& state) {
  test_seam::ForgetComputedYears();
  HolidaysOfYear(2026, AllItems);
  for (auto _ : state) {
    auto days = HolidaysOfYear(2026, AllItems);
    benchmark::DoNotOptimize(days);
  }
}
BENCHMARK(BM_LawYearAgain);

// Another year and item set than the thread asked for last: the shared, locked look-up.
void BM_LawYearAgainAlternating(benchmark::State& state) {
  test_seam::ForgetComputedYears();
  const ItemSet fewer = ItemSet{AllItems}.reset(ItemIndex(Item::MountainDay));
  HolidaysOfYear(2026, AllItems);
  HolidaysOfYear(2026, fewer);
  bool odd = false;
  for (auto _ : state) {
    auto days = HolidaysOfYear(2026, odd ? fewer : AllItems);
    odd = !odd;
    benchmark::DoNotOptimize(days);
  }
}
BENCHMARK(BM_LawYearAgainAlternating);

void BM_EquinoxInstant(benchmark::State& state) {
  for (auto _ : state) {
    auto instant = EquinoxInstant(2026, Equinox::Autumnal);
    benchmark::DoNotOptimize(instant);
  }
}
BENCHMARK(BM_EquinoxInstant);

}  // namespace
}  // namespace calsheet::law
