#include "calendar/date_service.h"

#include <chrono>
#include <ctime>

namespace calsheet {
namespace {

using namespace std::chrono;

// Day 0 of the day numbering; 25569 days before 1970-01-01.
constexpr sys_days Epoch = sys_days{1899y / December / 30};
static_assert((sys_days{1970y / January / 1} - Epoch).count() == 25569);

constexpr year_month_day CivilOf(Date date) {
  return year_month_day{Epoch + days{date.serial}};
}

constexpr Date FromSysDays(sys_days day) {
  return Date{static_cast<std::int32_t>((day - Epoch).count())};
}

// Reads a run of ASCII digits of any length. Values that cannot be a date field (above 99999)
// are reported as -1 rather than overflowing.
std::int32_t ReadDigitField(std::u16string_view field) {
  if (field.empty()) return -1;
  std::int32_t value = 0;
  for (char16_t c : field) {
    if (c < u'0' || c > u'9') return -1;
    value = value * 10 + (c - u'0');
    if (value > 99999) value = 99999 + 1;  // saturate; any such field is out of range
  }
  return value > 99999 ? -1 : value;
}

}  // namespace

Date MakeDate(std::int32_t y, std::int32_t m, std::int32_t d) {
  return FromSysDays(
      sys_days{year{y} / month{static_cast<unsigned>(m)} / day{static_cast<unsigned>(d)}});
}

std::int32_t YearOf(Date date) {
  return static_cast<std::int32_t>(CivilOf(date).year());
}
std::int32_t MonthOf(Date date) {
  return static_cast<std::int32_t>(static_cast<unsigned>(CivilOf(date).month()));
}
std::int32_t DayOf(Date date) {
  return static_cast<std::int32_t>(static_cast<unsigned>(CivilOf(date).day()));
}

weekday DayOfWeek(Date date) {
  return weekday{Epoch + days{date.serial}};
}

std::int32_t WeekdayOf(Date date) {
  return static_cast<std::int32_t>(DayOfWeek(date).c_encoding()) + 1;
}

Date AddDays(Date date, std::int32_t count) {
  return Date{date.serial + count};
}

Date Today() {
  // libstdc++ 12 has no time-zone database, so local time comes from the C library.
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return MakeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

DateValue TryDateValue(std::u16string_view text) {
  const auto first = text.find(u'/');
  if (first == std::u16string_view::npos) return {};
  const auto second = text.find(u'/', first + 1);
  if (second == std::u16string_view::npos) return {};
  if (text.find(u'/', second + 1) != std::u16string_view::npos) return {};

  const std::int32_t y = ReadDigitField(text.substr(0, first));
  const std::int32_t m = ReadDigitField(text.substr(first + 1, second - first - 1));
  const std::int32_t d = ReadDigitField(text.substr(second + 1));
  if (y < FirstYear || y > LastYear || m < 1 || m > 12 || d < 1) return {};

  const year_month_day civil{year{y}, month{static_cast<unsigned>(m)},
                             day{static_cast<unsigned>(d)}};
  if (!civil.ok()) return {};
  return {FromSysDays(sys_days{civil}), false};
}

}  // namespace calsheet
