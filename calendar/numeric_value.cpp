#include "calendar/numeric_value.h"

#include <charconv>
#include <cmath>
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
  std::string ascii;  // the accepted characters only, for from_chars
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
  for (char16_t c = peek(); i < text.size(); c = peek()) {
    if (IsDigit(c)) {
      ascii.push_back(static_cast<char>(c));
      ++mantissaDigits;
      if (c != u'0') seenSignificant = true;
      if (!seenPoint && seenSignificant) ++integerSignificant;
      if (seenPoint && !seenSignificant) ++fractionLeadingZeros;
    } else if (c == u'.' && !seenPoint) {
      ascii.push_back('.');
      seenPoint = true;
    } else {
      break;
    }
    ++i;
  }
  if (mantissaDigits == 0) return {};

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
  if (seenSignificant) {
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
  // %.0f writes a whole double exactly, up to 309 digits.
  char digits[400];
  const int length = std::snprintf(digits, sizeof digits, "%.0f", std::fabs(rounded));
  std::u16string text;
  if (rounded < 0) text.push_back(u'-');
  for (int pad = length; pad < minDigits; ++pad) text.push_back(u'0');
  text.append(digits, digits + length);
  return text;
}

}  // namespace calsheet
