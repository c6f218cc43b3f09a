#include "calendar/date_text.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "calendar/numeric_value.h"

namespace calsheet {

std::int32_t CalendarYear(std::u16string_view yearText) {
  if (yearText.empty()) return 0;
  std::int32_t value = 0;
  for (const char16_t c : yearText) {
    if (c < u'0' || c > u'9') return 0;
    value = std::min(value * 10 + (c - u'0'), 100000);  // [0, 100000]: any above 9999 is out
  }
  return value >= 100 && value <= 9999 ? value : 0;
}

MonthFrame MonthFrameOf(std::int32_t year, std::int32_t month) {
  using namespace std::chrono;
  if (year == 0 || month < 1 || month > 12) return {};
  const year_month monthOfYear{std::chrono::year{year}, std::chrono::month{unsigned(month)}};
  const auto last = year_month_day_last{monthOfYear / std::chrono::last}.day();
  const weekday first{sys_days{monthOfYear / 1}};
  return {static_cast<std::int32_t>(static_cast<unsigned>(last)),
          static_cast<std::int32_t>(first.c_encoding())};
}

std::int32_t YearNumber(std::u16string_view yearText) {
  const double year = RoundHalfEven(NumericValue(yearText));
  if (std::isnan(year)) return 0;
  return static_cast<std::int32_t>(std::clamp(year, -2147483648.0, 2147483647.0));
}

std::int32_t DisplayedMonth(std::u16string_view monthText) {
  const double month = NumericValue(monthText);
  if (!(month >= 1 && month <= 12) || month != std::floor(month)) return 0;
  return static_cast<std::int32_t>(month);
}

}  // namespace calsheet
