// The law calendar: one year's holidays worked out afresh, and asked for again.
#include <benchmark/benchmark.h>

#include "calendar/equinox_instant.h"
#include "calendar/law_calendar.h"

namespace calsheet::law {
namespace {

// Dominated by the two equinox searches.
void BM_LawYearFirstTime(benchmark::State& state) {
  for (auto _ : state) {
    auto days = HolidaysOfYear(2026, AllItems);
    benchmark::DoNotOptimize(days);
  }
}
BENCHMARK(BM_LawYearFirstTime);

void BM_LawYearAgain(benchmark::State& state) {
  LawYears years(AllItems);
  years.Of(2026);
  for (auto _ : state) {
    auto days = years.Of(2026);
    benchmark::DoNotOptimize(days);
  }
}
BENCHMARK(BM_LawYearAgain);

// Another year than the one asked for last: the look-up among the years kept.
void BM_LawYearAgainAlternating(benchmark::State& state) {
  LawYears years(AllItems);
  years.Of(2026);
  years.Of(2027);
  bool odd = false;
  for (auto _ : state) {
    auto days = years.Of(odd ? 2027 : 2026);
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
