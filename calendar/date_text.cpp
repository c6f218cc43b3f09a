#include "calendar/date_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "calendar/numeric_value.h"

namespace calsheet {
namespace {

bool IsPlainNumber(double value) {
  return value >= 0 && value <= 99999 && value == std::floor(value);
}

// Plain decimal without leading zeros; `value` is a plain number.
char16_t* WriteDecimal(char16_t* out, double value) {
  char digits[8];
  const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<int>(value)).ptr;
  return std::copy(digits, end, out);
}

}  // namespace

// Resolving a month forms a few dozen of these texts, so they are built on the stack rather than
// in a string each.
DateValue DateOfFields(std::u16string_view yearText, double month, double day) {
  if (!IsPlainNumber(month) || !IsPlainNumber(day)) return {};
  constexpr std::size_t Fields = 2 * (1 + 5);  // "/" and up to five digits, twice
  std::array<char16_t, 32> small;
  std::u16string large;  // only for a year written with many leading zeros
  char16_t* start = small.data();
  if (yearText.size() + Fields > small.size()) {
    large.resize(yearText.size() + Fields);
    start = large.data();
  }
  char16_t* end = std::copy(yearText.begin(), yearText.end(), start);
  *end++ = u'/';
  end = WriteDecimal(end, month);
  *end++ = u'/';
  end = WriteDecimal(end, day);
  return TryDateValue(std::u16string_view(start, static_cast<std::size_t>(end - start)));
}

std::int32_t YearNumber(std::u16string_view yearText) {
  const double year = RoundHalfEven(NumericValue(yearText));
  if (std::isnan(year)) return 0;
  return static_cast<std::int32_t>(std::clamp(year, -2147483648.0, 2147483647.0));
}

}  // namespace calsheet
