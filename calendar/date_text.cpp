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
    value = std::min(value * 10 + (c - u'0'), LastYear + 1);  // [0, LastYear + 1]
  }
  return value >= FirstYear && value <= LastYear ? value : 0;
}

MonthFrame MonthFrameOf(std::int32_t year, std::int32_t month) {
  using namespace std::chrono;
  if (year == 0 || month < 1 || month > 12) return {};
  const std::chrono::year_month monthOfYear{std::chrono::year{year},
                                            std::chrono::month{static_cast<unsigned>(month)}};
  return {DaysInMonth(year, month), weekday{sys_days{monthOfYear / 1}}};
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
