#include "calendar/delta_t.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace calsheet::law {
namespace {

constexpr double FirstObservedYear = 1948;

// TT - UT1 at 1 January of each year 1948..2026, in seconds, as the U.S. Naval Observatory
// publishes it: historic_deltat.data up to 1973, deltat.data (monthly values, derived from the
// IERS's UT1 - UTC) from 1974. Between two of them the value is interpolated linearly.
constexpr auto Observed = std::to_array<double>({
    28.25,   28.70,   29.15,   29.57,   29.97,   30.36,   30.72,   31.07,   31.349,  31.677,
    32.166,  32.671,  33.150,  33.584,  33.992,  34.466,  35.030,  35.738,  36.546,  37.429,
    38.291,  39.204,  40.182,  41.170,  42.227,  43.373,  44.4841, 45.4761, 46.4567, 47.5214,
    48.5344, 49.5861, 50.5387, 51.3808, 52.1668, 52.9565, 53.7882, 54.3427, 54.8712, 55.3222,
    55.8197, 56.3000, 56.8553, 57.5653, 58.3092, 59.1218, 59.9845, 60.7853, 61.6287, 62.2950,
    62.9659, 63.4673, 63.8285, 64.0908, 64.2998, 64.4734, 64.5736, 64.6876, 64.8452, 65.1464,
    65.4573, 65.7768, 66.0699, 66.3246, 66.6030, 66.9069, 67.2810, 67.6439, 68.1024, 68.5927,
    68.9676, 69.2202, 69.3612, 69.3594, 69.2945, 69.2039, 69.1752, 69.1377, 69.1099,
});
static_assert(Observed.size() == 2026 - 1948 + 1);
constexpr double LastObservedYear = FirstObservedYear + static_cast<double>(Observed.size() - 1);

// The polynomials of F. Espenak and J. Meeus, "Five Millennium Canon of Solar Eclipses: -1999 to
// +3000" (NASA/TP-2006-214141), for the years from 2005 on.
double EspenakMeeus(double year) {
  const double u = (year - 1820) / 100;
  if (year < 2050) {
    const double t = year - 2000;
    return 62.92 + 0.32217 * t + 0.005589 * t * t;
  }
  if (year < 2150) return -20 + 32 * u * u - 0.5628 * (2150 - year);
  return -20 + 32 * u * u;
}

}  // namespace

double DeltaTSeconds(double year) {
  if (year <= FirstObservedYear) return Observed.front();
  if (year >= LastObservedYear) {
    // The model runs some seconds above the latest observations; shifted to meet the last one,
    // it keeps its growth without a jump where the observations end.
    return EspenakMeeus(year) - EspenakMeeus(LastObservedYear) + Observed.back();
  }
  const double offset = year - FirstObservedYear;
  const auto index = static_cast<std::size_t>(offset);  // [0, Observed.size() - 2]
  const double fraction = offset - std::floor(offset);
  return Observed[index] + fraction * (Observed[index + 1] - Observed[index]);
}

}  // namespace calsheet::law
