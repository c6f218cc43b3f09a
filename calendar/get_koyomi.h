#pragma once

#include <cstdint>

// Equinox days from a short series for the sun's longitude. The module keeps the last day found
// for each month for the life of the process; a year whose crossing lies outside the searched
// days returns the day kept from an earlier year.
namespace calsheet::GetKoyomi {

double ModifiedJulianDay(double year, double month, double day);
double SunLongitude(double t);
void FindEquinoxes(double year);
std::int32_t VernalEquinoxDay(std::int32_t year);
std::int32_t AutumnalEquinoxDay(std::int32_t year);

}  // namespace calsheet::GetKoyomi
