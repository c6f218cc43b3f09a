#include "calendar/equinox_instant.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "calendar/delta_t.h"

namespace calsheet::law {
namespace {

using namespace std::chrono;

constexpr double UnixEpochMjd = 40587;  // 1970-01-01 as a modified Julian day
constexpr double J2000Mjd = 51544.5;    // 2000-01-01 12h

// The equinoxes of 2000 in TT, as modified Julian days, and the mean tropical year: a first
// guess within about an hour of the crossing for the years 1948-2150.
constexpr double VernalEquinox2000 = 51623.317;
constexpr double AutumnalEquinox2000 = 51809.728;
constexpr double TropicalYear = 365.24219;

struct Longitude {
  double radians;  // [0, 2 pi)
  double perDay;
};

// The Sun's apparent geocentric ecliptic longitude at a moment of TT, and how fast it grows.
// TDB, which the ephemeris wants, is taken for TT: they differ by under 2 ms.
Longitude ApparentSunLongitude(double ttMjd) {
  double heliocentric[2][3];
  double barycentric[2][3];
  eraEpv00(ERFA_DJM0, ttMjd, heliocentric, barycentric);

  // Light left the Sun about 8 minutes earlier; the Sun's own barycentric motion over that time
  // moves it by some kilometres.
  const double distance = eraPm(heliocentric[0]);
  const double lightTime = distance / ERFA_DC;  // days
  double sunVelocity[3];
  eraPmp(barycentric[1], heliocentric[1], sunVelocity);
  double toSun[3];
  for (int i = 0; i < 3; ++i) toSun[i] = -heliocentric[0][i] - lightTime * sunVelocity[i];
  double length = 0;
  double natural[3];
  eraPn(toSun, &length, natural);

  // Annual aberration from the Earth's barycentric velocity, in units of c.
  double velocity[3];
  eraSxp(1 / ERFA_DC, barycentric[1], velocity);
  const double speed = eraPm(velocity);
  double apparent[3];
  eraAb(natural, velocity, distance, std::sqrt(1 - speed * speed), apparent);

  // IAU 2006 precession with IAU 2000A nutation to the true equator and equinox of date, then
  // about the equinox by the true obliquity onto the ecliptic of date.
  double dpsi = 0;
  double deps = 0;
  double epsa = 0;
  double bias[3][3];
  double precession[3][3];
  double biasPrecession[3][3];
  double nutation[3][3];
  double toTrueEcliptic[3][3];
  eraPn06a(ERFA_DJM0, ttMjd, &dpsi, &deps, &epsa, bias, precession, biasPrecession, nutation,
           toTrueEcliptic);
  eraRx(epsa + deps, toTrueEcliptic);
  double ecliptic[3];
  eraRxp(toTrueEcliptic, apparent, ecliptic);

  // The rate from the geometric motion alone: aberration and nutation change it by parts in 10^5,
  // too little to cost Newton's method a step.
  double geocentricVelocity[3];
  eraSxp(-1, heliocentric[1], geocentricVelocity);
  double eclipticVelocity[3];
  eraRxp(toTrueEcliptic, geocentricVelocity, eclipticVelocity);
  // `ecliptic` is a unit vector and the velocity is in au a day, hence the distance.
  const double planar = ecliptic[0] * ecliptic[0] + ecliptic[1] * ecliptic[1];
  const double perDay =
      (ecliptic[0] * eclipticVelocity[1] - ecliptic[1] * eclipticVelocity[0]) / (planar * distance);
  return {eraAnp(std::atan2(ecliptic[1], ecliptic[0])), perDay};
}

// The TT moment, as a modified Julian day, at which the longitude reaches the target. Newton's
// method from the mean-year guess reaches a millisecond in two steps; each step costs a full
// evaluation of the ephemeris and of precession-nutation.
double CrossingMjd(std::int32_t year, Equinox equinox) {
  const bool vernal = equinox == Equinox::Vernal;
  const double target = vernal ? 0 : ERFA_DPI;
  double mjd = (vernal ? VernalEquinox2000 : AutumnalEquinox2000) +
               (static_cast<double>(year) - 2000) * TropicalYear;
  for (int step = 0; step < 10; ++step) {
    const Longitude longitude = ApparentSunLongitude(mjd);
    const double correction = -eraAnpm(longitude.radians - target) / longitude.perDay;
    mjd += correction;
    if (std::abs(correction) < 1e-6) break;  // 0.09 s; the next step would be far smaller
  }
  return mjd;
}

}  // namespace

sys_seconds EquinoxInstant(std::int32_t year, Equinox equinox) {
  const double ttMjd = CrossingMjd(year, equinox);
  const double deltaT = DeltaTSeconds(2000 + (ttMjd - J2000Mjd) / 365.25);
  const double unixSeconds = (ttMjd - UnixEpochMjd) * 86400 - deltaT;
  return sys_seconds{seconds{std::llround(unixSeconds)}};
}

Date EquinoxDay(std::int32_t year, Equinox equinox) {
  const year_month_day day{floor<days>(EquinoxInstant(year, equinox) + hours{9})};
  return MakeDate(static_cast<std::int32_t>(day.year()),
                  static_cast<std::int32_t>(static_cast<unsigned>(day.month())),
                  static_cast<std::int32_t>(static_cast<unsigned>(day.day())));
}

}  // namespace calsheet::law
