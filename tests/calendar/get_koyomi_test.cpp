#include "calendar/get_koyomi.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>

namespace calsheet::GetKoyomi {
namespace {

constexpr double Epoch = 15020.5;  // 1 January 1900, 12h UT

// Every test starts from fresh stored days, as the program does.
class GetKoyomiTest : public ::testing::Test {
 protected:
  StoredDays days;
};

struct JulianCase {
  const char* name;
  friend void PrintTo(const JulianCase& c, std::ostream* os) { *os << c.name; }
  double year;
  double month;
  double day;
  double expected;
};

class ModifiedJulianDayCases : public ::testing::TestWithParam<JulianCase> {};

TEST_P(ModifiedJulianDayCases, MatchesTheKnownDayNumber) {
  const JulianCase& c = GetParam();
  EXPECT_DOUBLE_EQ(ModifiedJulianDay(c.year, c.month, c.day), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ModifiedJulianDayCases,
    ::testing::Values(JulianCase{"Epoch", 1899, 13, 1.5, Epoch},
                      JulianCase{"January2000", 1999, 13, 1, 51544},
                      JulianCase{"March2001", 2001, 3, 1, 51969},
                      JulianCase{"FractionPassesThrough", 2001, 3, 19.625, 51987.625},
                      // 23 September 2001 is 205 days after 1 March 2001.
                      JulianCase{"September2001", 2001, 9, 23, 51969 + 206},
                      // 1 March 2000: the year divisible by 400 keeps its leap day.
                      JulianCase{"March2000", 2000, 3, 1, 51544 + 60},
                      // 1 March 1900, a year without a leap day; 1 January 1900 is 15020.
                      JulianCase{"March1900", 1900, 3, 1, 15020 + 59}),
    [](const auto& row) { return std::string(row.param.name); });

// The series written out from its coefficients, to hold the module's version against.
double ReferenceLongitude(double t) {
  const double mean = 280.6824 + 36000.769325 * t + 0.000722222 * t * t;
  const double perigee = 281.2206 + 1.717697 * t + 0.000483333 * t * t + 0.00000277777 * t * t * t;
  const double anomaly = (mean - perigee) * 3.141592 / 180;
  const double longitude = mean +
                           (1.91946 - 0.00478889 * t - 0.0000144444 * t * t) * std::sin(anomaly) +
                           0.0200939 * std::sin(2 * anomaly);
  return longitude - 360 * std::floor(longitude / 360);
}

TEST(SunLongitude, FollowsTheSeriesAcrossTheYears) {
  // From year 0 (T about -19) to year 9999 (T about 81); negative T gives negative raw longitudes.
  for (double t : {-19.005, -7.3, -1.0, 0.0, 0.013, 0.5, 1.0, 1.25, 24.9, 60.5, 81.0}) {
    const double longitude = SunLongitude(t);
    EXPECT_NEAR(longitude, ReferenceLongitude(t), 1e-7) << "T = " << t;
    EXPECT_GE(longitude, 0.0) << "T = " << t;
    EXPECT_LT(longitude, 360.0) << "T = " << t;
  }
  EXPECT_NEAR(SunLongitude(0), 280.66399260993825, 1e-9);
}

// The longitudes at the starts (UT+9) of days 18..27 of March and September 2001, to three places.
TEST(SunLongitude, WorkedExampleOf2001) {
  constexpr std::array<double, 10> march = {-2.904, -1.909, -0.915, 0.079, 1.072,
                                            2.065,  3.057,  4.048,  5.039, 6.029};
  constexpr std::array<double, 10> september = {174.793, 175.769, 176.746, 177.723, 178.701,
                                                179.679, 180.658, 181.637, 182.617, 183.597};
  for (int i = 0; i < 10; ++i) {
    const double day = 18 + i - 0.375;
    const double marchLongitude = SunLongitude((ModifiedJulianDay(2001, 3, day) - Epoch) / 36525);
    const double unwound = marchLongitude > 330 ? marchLongitude - 360 : marchLongitude;
    EXPECT_NEAR(unwound, march[i], 0.001) << "March " << 18 + i;
    const double septemberLongitude =
        SunLongitude((ModifiedJulianDay(2001, 9, day) - Epoch) / 36525);
    EXPECT_NEAR(septemberLongitude, september[i], 0.001) << "September " << 18 + i;
  }
}

struct EquinoxCase {
  std::int32_t year;
  std::int32_t vernal;
  std::int32_t autumnal;
  friend void PrintTo(const EquinoxCase& c, std::ostream* os) { *os << c.year; }
};

class EquinoxDays : public GetKoyomiTest, public ::testing::WithParamInterface<EquinoxCase> {};

TEST_P(EquinoxDays, MatchTheKnownDays) {
  EXPECT_EQ(days.VernalEquinoxDay(GetParam().year), GetParam().vernal);
  EXPECT_EQ(days.AutumnalEquinoxDay(GetParam().year), GetParam().autumnal);
  // A year whose searches find a crossing gives its own days, whatever was stored before.
  days.VernalEquinoxDay(7000);
  days.AutumnalEquinoxDay(1900);
  EXPECT_EQ(days.AutumnalEquinoxDay(GetParam().year), GetParam().autumnal);
  EXPECT_EQ(days.VernalEquinoxDay(GetParam().year), GetParam().vernal);
}

INSTANTIATE_TEST_SUITE_P(Years, EquinoxDays,
                         ::testing::Values(EquinoxCase{1900, 21, 23}, EquinoxCase{2000, 20, 23},
                                           EquinoxCase{2001, 20, 23}, EquinoxCase{2002, 21, 23},
                                           EquinoxCase{2012, 20, 22}, EquinoxCase{2024, 20, 22},
                                           EquinoxCase{2025, 20, 23}),
                         [](const auto& row) { return std::to_string(row.param.year); });

TEST_F(GetKoyomiTest, FreshProcessHasNoAutumnalDayFor7000) {
  EXPECT_EQ(days.AutumnalEquinoxDay(7000), 0);
  EXPECT_EQ(days.VernalEquinoxDay(7000), 19);
}

TEST_F(GetKoyomiTest, Year7000KeepsTheAutumnalDayOfAnEarlierYear) {
  EXPECT_EQ(days.AutumnalEquinoxDay(2001), 23);
  EXPECT_EQ(days.AutumnalEquinoxDay(7000), 23);
}

TEST_F(GetKoyomiTest, Year9999GivesThePreviousCallsDay) {
  EXPECT_EQ(days.VernalEquinoxDay(9999), 0);
  EXPECT_EQ(days.AutumnalEquinoxDay(9999), 0);

  EXPECT_EQ(days.VernalEquinoxDay(2002), 21);
  EXPECT_EQ(days.VernalEquinoxDay(9999), 21);

  EXPECT_EQ(days.VernalEquinoxDay(7000), 19);
  EXPECT_EQ(days.VernalEquinoxDay(9999), 19);

  EXPECT_EQ(days.AutumnalEquinoxDay(2024), 22);
  EXPECT_EQ(days.AutumnalEquinoxDay(9999), 22);
}

TEST_F(GetKoyomiTest, EitherCallRefreshesBothStoredDays) {
  EXPECT_EQ(days.AutumnalEquinoxDay(2001), 23);
  EXPECT_EQ(days.VernalEquinoxDay(2012), 20);  // also stores 22 for September
  EXPECT_EQ(days.AutumnalEquinoxDay(9999), 22);

  EXPECT_EQ(days.AutumnalEquinoxDay(2002), 23);  // also stores 21 for March
  EXPECT_EQ(days.VernalEquinoxDay(9999), 21);
}

TEST_F(GetKoyomiTest, FindEquinoxesStoresBothDays) {
  days.FindEquinoxes(2012);
  EXPECT_EQ(days.VernalEquinoxDay(9999), 20);
  EXPECT_EQ(days.AutumnalEquinoxDay(9999), 22);
}

// What one holder stores reaches no other: a second window or run starts as the program does.
TEST_F(GetKoyomiTest, TwoHoldersShareNoStoredDays) {
  days.FindEquinoxes(2012);
  StoredDays other;
  EXPECT_EQ(other.VernalEquinoxDay(9999), 0);
  EXPECT_EQ(other.AutumnalEquinoxDay(7000), 0);
  EXPECT_EQ(days.VernalEquinoxDay(9999), 20);
  EXPECT_EQ(days.AutumnalEquinoxDay(9999), 22);
  EXPECT_EQ(other.VernalEquinoxDay(9999), 19);  // its own 7000's
}

// Each search alone, from fresh stored days, so that a year without a crossing shows as 0.
TEST_F(GetKoyomiTest, SearchesFindACrossingUpToTheFirstYearWithout) {
  int faults = 0;
  for (std::int32_t year = 0; year <= 8096 && faults < 10; ++year) {
    StoredDays fresh;
    const std::int32_t vernal = fresh.VernalEquinoxDay(year);
    const std::int32_t autumnal = fresh.AutumnalEquinoxDay(year);
    // The September search first misses in 6440, the March search in 8096.
    const bool vernalExpected = year < 8096;
    if (vernalExpected ? !(vernal >= 18 && vernal <= 26) : vernal != 0) {
      ADD_FAILURE() << "year " << year << ": vernal day " << vernal;
      ++faults;
    }
    if (year <= 6440 && (year < 6440 ? !(autumnal >= 18 && autumnal <= 26) : autumnal != 0)) {
      ADD_FAILURE() << "year " << year << ": autumnal day " << autumnal;
      ++faults;
    }
  }
}

}  // namespace
}  // namespace calsheet::GetKoyomi
