#include "calendar/get_koyomi.h"

#include <array>
#include <cmath>

namespace calsheet::GetKoyomi {
namespace {

// The series' own value of pi, not the full-precision one.
constexpr double Pi = 3.141592;

constexpr int FirstSearchedDay = 18;
constexpr int SearchedDays = 10;

// Ten longitudes at the starts (UT+9) of days 18..27, and the day of the last crossing of target.
std::optional<std::int32_t> SearchMonth(double year, double month, double target,
                                        bool wrapBelowZero) {
  const double epoch = ModifiedJulianDay(1899, 13, 1.5);
  std::array<double, SearchedDays> longitude{};
  for (int i = 1; i <= SearchedDays; ++i) {
    // 0.375 day = 9 hours: local midnight lies that long before 0h UT.
    const double instant = ModifiedJulianDay(year, month, (FirstSearchedDay - 1 + i) - 0.375);
    double lambda = SunLongitude((instant - epoch) / 36525);
    // Just before the vernal crossing the longitude is near 360; make it a small negative number.
    if (wrapBelowZero && lambda > 330) lambda -= 360;
    longitude[static_cast<std::size_t>(i - 1)] = lambda;
  }
  std::optional<std::int32_t> crossingDay;
  for (int i = 1; i <= SearchedDays - 1; ++i) {
    const double before = longitude[static_cast<std::size_t>(i - 1)] - target;
    const double after = longitude[static_cast<std::size_t>(i)] - target;
    if (before * after < 0) crossingDay = FirstSearchedDay - 1 + i;
  }
  return crossingDay;
}

}  // namespace

double ModifiedJulianDay(double y, double m, double d) {
  return std::floor(365.25 * y) + std::floor(y / 400) - std::floor(y / 100) +
         std::floor(30.59 * (m - 2)) + d - 678912;
}

double SunLongitude(double t) {
  const double meanLongitude = 280.6824 + 36000.769325 * t + 0.000722222 * t * t;
  const double perigee = 281.2206 + 1.717697 * t + 0.000483333 * t * t + 0.00000277777 * t * t * t;
  const double anomaly = (meanLongitude - perigee) * Pi / 180;
  const double lambda = meanLongitude +
                        (1.91946 - 0.00478889 * t - 0.0000144444 * t * t) * std::sin(anomaly) +
                        0.0200939 * std::sin(2 * anomaly);
  return lambda - 360 * std::floor(lambda / 360);
}

void StoredDays::FindEquinoxes(double year) {
  if (!latestSearch_ || latestSearch_->year != year) {
    latestSearch_ =
        SearchOutcome{year, SearchMonth(year, 3, 0, true), SearchMonth(year, 9, 180, false)};
  }
  if (latestSearch_->vernalDay) lastVernalDay_ = *latestSearch_->vernalDay;
  if (latestSearch_->autumnalDay) lastAutumnalDay_ = *latestSearch_->autumnalDay;
}

std::int32_t StoredDays::VernalEquinoxDay(std::int32_t year) {
  FindEquinoxes(static_cast<double>(year));
  return lastVernalDay_;
}

std::int32_t StoredDays::AutumnalEquinoxDay(std::int32_t year) {
  FindEquinoxes(static_cast<double>(year));
  return lastAutumnalDay_;
}

}  // namespace calsheet::GetKoyomi
