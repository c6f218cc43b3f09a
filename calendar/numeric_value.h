#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace calsheet {

// The number a text begins with; blanks, tabs and line feeds anywhere are disregarded, and a
// text that begins with no number gives 0. Out-of-range exponents give +-infinity or 0.
double NumericValue(std::u16string_view text);

// The value when, blanks aside, the whole text is one number in NumericValue's syntax.
std::optional<double> WholeTextNumericValue(std::u16string_view text);

// Rounds to the nearest whole number, an exact half to the even neighbour.
double RoundHalfEven(double value);

// Writes a finite value rounded half-to-even with at least `minDigits` digits, a minus sign
// ahead of the digits when negative (pattern "00" for 2, "0000" for 4). Non-finite values give
// an empty text.
std::u16string WholeNumberText(double value, int minDigits);

}  // namespace calsheet
