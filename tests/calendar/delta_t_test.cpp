#include "calendar/delta_t.h"

#include <gtest/gtest.h>

namespace calsheet::law {
namespace {

// Mid-year values of the U.S. Naval Observatory's monthly and half-yearly tables, between the
// yearly values the module keeps: interpolating between those stays within a tenth of a second.
TEST(DeltaT, InterpolatesTheObservations) {
  struct Observation {
    double year;
    double seconds;
  };
  constexpr Observation Observations[] = {
      {1953.5, 30.57}, {1960.5, 33.397}, {1976.5, 46.9970}, {1999.5, 63.6642}, {2019.5, 69.3582},
  };
  for (const Observation& o : Observations) {
    EXPECT_NEAR(DeltaTSeconds(o.year), o.seconds, 0.1) << o.year;
  }
}

TEST(DeltaT, JoinsTheModelWithoutAJump) {
  EXPECT_NEAR(DeltaTSeconds(2026.0 - 1e-9), DeltaTSeconds(2026.0 + 1e-9), 1e-6);
  // Espenak and Meeus: -20 + 32 * 3.3^2 = 328.48 s in 2150, 62.92 + 0.32217 * 50 + 0.005589 * 50^2
  // = 93.00 s in 2050; shifted, the model keeps that growth.
  EXPECT_NEAR(DeltaTSeconds(2150) - DeltaTSeconds(2050), 328.48 - 93.00, 0.01);
}

}  // namespace
}  // namespace calsheet::law
