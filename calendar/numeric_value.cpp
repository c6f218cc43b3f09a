#include "calendar/numeric_value.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <system_error>

namespace calsheet {
namespace {

constexpr bool IsDisregarded(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'\n';
}
constexpr bool IsDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

struct LeadingNumber {
  double value = 0;
  bool wholeText = false;  // the number spans the whole text, blanks aside
  bool found = false;      // some digits were read
};

// Reads the number a text begins with, skipping disregarded characters anywhere.
LeadingNumber ReadLeadingNumber(std::u16string_view text) {
  std::size_t i = 0;
  auto skip = [&] {
    while (i < text.size() && IsDisregarded(text[i])) ++i;
  };
  auto peek = [&]() -> char16_t {
    skip();
    return i < text.size() ? text[i] : u'\0';
  };
  bool negative = false;
  if (peek() == u'+' || peek() == u'-') {
    negative = text[i] == u'-';
    ++i;
  }
  std::size_t mantissaDigits = 0;
  std::size_t integerSignificant = 0;  // integer digits after leading zeros
  std::size_t fractionLeadingZeros = 0;
  bool seenPoint = false;
  bool seenSignificant = false;
  std::uint64_t integer = 0;  // the digits as a whole number while it is exact
  skip();
  const std::size_t mantissaStart = i;
  for (char16_t c = peek(); i < text.size(); c = peek()) {
    if (IsDigit(c)) {
      if (mantissaDigits < 15) integer = integer * 10 + static_cast<std::uint64_t>(c - u'0');
      ++mantissaDigits;
      if (c != u'0') seenSignificant = true;
      if (!seenPoint && seenSignificant) ++integerSignificant;
      if (seenPoint && !seenSignificant) ++fractionLeadingZeros;
    } else if (c == u'.' && !seenPoint) {
      seenPoint = true;
    } else {
      break;
    }
    ++i;
  }
  if (mantissaDigits == 0) return {};
  const std::size_t mantissaEnd = i;

  // An exponent counts only when digits follow its letter (and optional sign).
  long long exponent = 0;
  const std::size_t beforeExponent = i;
  if (char16_t c = peek(); c == u'e' || c == u'E') {
    ++i;
    bool exponentNegative = false;
    if (peek() == u'+' || peek() == u'-') {
      exponentNegative = text[i] == u'-';
      ++i;
    }
    std::size_t exponentDigits = 0;
    for (char16_t d = peek(); i < text.size() && IsDigit(d); d = peek()) {
      if (exponent < 1'000'000'000) exponent = exponent * 10 + (d - u'0');  // saturate
      ++exponentDigits;
      ++i;
    }
    if (exponentDigits == 0) {
      i = beforeExponent;
      exponent = 0;
    } else if (exponentNegative) {
      exponent = -exponent;
    }
  }
  skip();
  const bool wholeText = i >= text.size();

  double magnitude = 0;
  if (!seenPoint && exponent == 0 && mantissaDigits <= 15) {
    // Box texts are short digit runs; these are exact as doubles without a full parse.
    magnitude = static_cast<double>(integer);
  } else if (seenSignificant) {
    std::string ascii;  // the accepted characters only, for from_chars
    for (std::size_t k = mantissaStart; k < mantissaEnd; ++k) {
      if (!IsDisregarded(text[k])) ascii.push_back(static_cast<char>(text[k]));
    }
    ascii += 'e';
    ascii += std::to_string(exponent);
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), magnitude);
    (void)end;
    if (error == std::errc::result_out_of_range) {
      // Decide overflow or underflow from the decimal order of magnitude.
      const long long order = integerSignificant > 0
                                  ? static_cast<long long>(integerSignificant) - 1 + exponent
                                  : -static_cast<long long>(fractionLeadingZeros) - 1 + exponent;
      magnitude = order > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (error != std::errc{}) {
      magnitude = 0;
    }
  }
  return {negative ? -magnitude : magnitude, wholeText, true};
}

}  // namespace

double NumericValue(std::u16string_view text) {
  return ReadLeadingNumber(text).value;
}

std::optional<double> WholeTextNumericValue(std::u16string_view text) {
  const LeadingNumber number = ReadLeadingNumber(text);
  if (!number.found || !number.wholeText) return std::nullopt;
  return number.value;
}

double RoundHalfEven(double value) {
  if (!std::isfinite(value)) return value;
  const double floor = std::floor(value);
  const double fraction = value - floor;
  if (fraction < 0.5) return floor;
  if (fraction > 0.5) return floor + 1;
  return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

std::u16string WholeNumberText(double value, int minDigits) {
  if (!std::isfinite(value)) return {};
  const double rounded = RoundHalfEven(value);
  const double magnitude = std::fabs(rounded);
  char digits[400];
  int length = 0;
  if (magnitude < 9.0e15) {
    // Exact in 64 bits, and far cheaper than formatting a double: the holiday search writes many.
    length = static_cast<int>(
        std::to_chars(digits, digits + sizeof digits, static_cast<std::int64_t>(magnitude)).ptr -
        digits);
  } else {
    // %.0f writes a whole double exactly, up to 309 digits.
    length = std::snprintf(digits, sizeof digits, "%.0f", magnitude);
  }
  std::u16string text;
  if (rounded < 0) text.push_back(u'-');
  for (int pad = length; pad < minDigits; ++pad) text.push_back(u'0');
  text.append(digits, digits + length);
  return text;
}

}  // namespace calsheet
