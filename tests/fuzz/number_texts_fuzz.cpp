// Typed box texts: reading numbers and dates must never crash and must keep their contracts.
#include <cmath>

#include "calendar/date_service.h"
#include "calendar/holiday_entry.h"
#include "calendar/numeric_value.h"
#include "fuzz_input.h"

using namespace calsheet;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::u16string text = fuzz::Text(data, size);

  const double value = NumericValue(text);
  fuzz::Check(!std::isnan(value));
  (void)WholeNumberText(value, 4);
  (void)TwoDigitText(text);

  const DateValue date = TryDateValue(text);
  if (date.failed) {
    fuzz::Check(date.date == ZeroDate);
  } else {
    const std::int32_t year = YearOf(date.date);
    fuzz::Check(year >= 100 && year <= 9999);
    fuzz::Check(MakeDate(year, MonthOf(date.date), DayOf(date.date)) == date.date);
    const std::int32_t length = DaysInMonth(year, MonthOf(date.date));
    fuzz::Check(length >= 28 && length <= 31 && DayOf(date.date) <= length);
  }
  return 0;
}
