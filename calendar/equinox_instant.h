#pragma once

#include <chrono>
#include <cstdint>

#include "calendar/date_service.h"

// The equinoxes as the Act on National Holidays takes them: the instant at which the Sun's
// apparent geocentric ecliptic longitude (true ecliptic and equinox of date) reaches 0 degrees
// (vernal) or 180 degrees (autumnal), and the day in Japan Standard Time that contains it.
namespace calsheet::law {

enum class Equinox : std::uint8_t { Vernal, Autumnal };

// In UTC, to the second; UT1 stands in for UTC, from which it differs by under a second.
// Meant for the years the law covers (1948 on); the time scale's model grows uncertain by
// minutes towards 2150.
std::chrono::sys_seconds EquinoxInstant(std::int32_t year, Equinox equinox);

// The day in UTC+9 that contains EquinoxInstant.
Date EquinoxDay(std::int32_t year, Equinox equinox);

}  // namespace calsheet::law
