#include "calendar/equinox_instant.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace calsheet::law {
namespace {

using namespace std::chrono;

struct PublishedInstant {
  std::int32_t year;
  Equinox equinox;
  unsigned month;
  unsigned day;
  int hour;
  int minute;  // UTC
};

// Instants printed to the minute, in UT:
// - 2018-2028: the table "UT date and time of equinoxes and solstices on Earth" of the English
//   Wikipedia articles on the equinoxes, after the U.S. Naval Observatory;
// - autumnal equinoxes 1984-2014: the table of the Japanese Wikipedia article 秋分.
// Their rounding differs (one truncates), so an instant agrees when within a minute.
constexpr PublishedInstant Published[] = {
    {2018, Equinox::Vernal, 3, 20, 16, 15},   {2018, Equinox::Autumnal, 9, 23, 1, 54},
    {2019, Equinox::Vernal, 3, 20, 21, 58},   {2019, Equinox::Autumnal, 9, 23, 7, 50},
    {2020, Equinox::Vernal, 3, 20, 3, 50},    {2020, Equinox::Autumnal, 9, 22, 13, 31},
    {2021, Equinox::Vernal, 3, 20, 9, 37},    {2021, Equinox::Autumnal, 9, 22, 19, 21},
    {2022, Equinox::Vernal, 3, 20, 15, 33},   {2022, Equinox::Autumnal, 9, 23, 1, 4},
    {2023, Equinox::Vernal, 3, 20, 21, 25},   {2023, Equinox::Autumnal, 9, 23, 6, 50},
    {2024, Equinox::Vernal, 3, 20, 3, 7},     {2024, Equinox::Autumnal, 9, 22, 12, 44},
    {2025, Equinox::Vernal, 3, 20, 9, 2},     {2025, Equinox::Autumnal, 9, 22, 18, 20},
    {2026, Equinox::Vernal, 3, 20, 14, 46},   {2026, Equinox::Autumnal, 9, 23, 0, 6},
    {2027, Equinox::Vernal, 3, 20, 20, 25},   {2027, Equinox::Autumnal, 9, 23, 6, 2},
    {2028, Equinox::Vernal, 3, 20, 2, 17},    {2028, Equinox::Autumnal, 9, 22, 11, 45},
    {1984, Equinox::Autumnal, 9, 22, 20, 33}, {1988, Equinox::Autumnal, 9, 22, 19, 29},
    {1990, Equinox::Autumnal, 9, 23, 6, 56},  {1993, Equinox::Autumnal, 9, 23, 0, 22},
    {1997, Equinox::Autumnal, 9, 22, 23, 56}, {2000, Equinox::Autumnal, 9, 22, 17, 28},
    {2003, Equinox::Autumnal, 9, 23, 10, 46}, {2008, Equinox::Autumnal, 9, 22, 15, 44},
    {2012, Equinox::Autumnal, 9, 22, 14, 48}, {2014, Equinox::Autumnal, 9, 23, 2, 29},
};

TEST(EquinoxInstant, AgreesWithPublishedInstantsToTheMinute) {
  for (const PublishedInstant& p : Published) {
    SCOPED_TRACE(std::to_string(p.year) + (p.equinox == Equinox::Vernal ? " vernal" : " autumnal"));
    const sys_seconds published =
        sys_days{year{p.year} / month{p.month} / day{p.day}} + hours{p.hour} + minutes{p.minute};
    const auto difference = EquinoxInstant(p.year, p.equinox) - published;
    EXPECT_LE(std::abs(difference.count()), 60) << difference.count() << " s";
  }
}

Date Day(std::int32_t year, std::int32_t month, std::int32_t day) {
  return MakeDate(year, month, day);
}

// The day of March that ja.wikipedia's article 春分の日 gives for 1900-2099, by the year's
// remainder when divided by 4.
std::int32_t PublishedVernalDay(std::int32_t y) {
  switch (y % 4) {
    case 0:
      return y <= 1956 ? 21 : y <= 2088 ? 20 : 19;
    case 1:
      return y <= 1989 ? 21 : 20;
    case 2:
      return y <= 2022 ? 21 : 20;
    default:
      return y <= 1923 ? 22 : y <= 2055 ? 21 : 20;
  }
}

// The day of September that ja.wikipedia's article 秋分 gives in its table by periods and the
// year's remainder when divided by 4.
std::int32_t PublishedAutumnalDay(std::int32_t y) {
  struct Period {
    std::int32_t first;
    std::int32_t last;
    std::int32_t days[4];
  };
  constexpr Period Periods[] = {
      {1948, 1979, {23, 23, 23, 24}}, {1980, 2011, {23, 23, 23, 23}},
      {2012, 2043, {22, 23, 23, 23}}, {2044, 2075, {22, 22, 23, 23}},
      {2076, 2099, {22, 22, 22, 23}}, {2100, 2103, {23, 23, 23, 24}},
      {2104, 2139, {23, 23, 23, 23}},
  };
  for (const Period& period : Periods) {
    if (period.first <= y && y <= period.last) return period.days[y % 4];
  }
  return 0;
}

TEST(EquinoxDay, AgreesWithPublishedDaysFrom1948) {
  for (std::int32_t y = 1948; y <= 2099; ++y) {
    EXPECT_EQ(EquinoxDay(y, Equinox::Vernal), Day(y, 3, PublishedVernalDay(y))) << y;
  }
  for (std::int32_t y = 1948; y <= 2139; ++y) {
    EXPECT_EQ(EquinoxDay(y, Equinox::Autumnal), Day(y, 9, PublishedAutumnalDay(y))) << y;
  }
}

// Minutes after midnight in Japan, which the short series misses; the formula of 新こよみの便利帳
// (1991) gives 23.2488 + 0.242194 * 94 - 23 = 23.015 for it, and the table of 秋分 gives the 23rd.
TEST(EquinoxDay, AutumnOf2074IsTheTwentyThird) {
  EXPECT_EQ(EquinoxDay(2074, Equinox::Autumnal), Day(2074, 9, 23));
}

TEST(EquinoxDay, CountsTheDayInJapanStandardTime) {
  // 2026-09-23 00:05 UT is 09:05 in Japan, 2012-09-22 14:48 UT is 23:48 in Japan.
  EXPECT_EQ(EquinoxDay(2026, Equinox::Autumnal), Day(2026, 9, 23));
  EXPECT_EQ(EquinoxDay(2012, Equinox::Autumnal), Day(2012, 9, 22));
  // 2022-03-20 15:33 UT is already the 21st in Japan.
  EXPECT_EQ(EquinoxDay(2022, Equinox::Vernal), Day(2022, 3, 21));
}

}  // namespace
}  // namespace calsheet::law
