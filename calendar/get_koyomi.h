#pragma once

#include <cstdint>
#include <optional>

// Equinox days from a short series for the sun's longitude.
namespace calsheet::GetKoyomi {

double ModifiedJulianDay(double year, double month, double day);
double SunLongitude(double t);

// The module's two stored days: the last day found for each month, 0 until a search finds one. A
// year whose crossing lies outside the searched days returns the day kept from an earlier year,
// so the days a drawing gets depend on the years drawn before it with the same object. A fresh
// object answers as the program does when it starts.
class StoredDays {
 public:
  void FindEquinoxes(double year);
  std::int32_t VernalEquinoxDay(std::int32_t year);
  std::int32_t AutumnalEquinoxDay(std::int32_t year);

 private:
  struct SearchOutcome {
    double year = 0;
    std::optional<std::int32_t> vernalDay;
    std::optional<std::int32_t> autumnalDay;
  };

  std::int32_t lastVernalDay_ = 0;
  std::int32_t lastAutumnalDay_ = 0;
  // The search depends on the year alone. Every equinox entry of every drawing asks again, mostly
  // for the same year, so the latest outcome is kept; the stored days behave exactly as without it.
  std::optional<SearchOutcome> latestSearch_;
};

}  // namespace calsheet::GetKoyomi
