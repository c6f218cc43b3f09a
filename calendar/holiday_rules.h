#pragma once

#include <span>
#include <string_view>

namespace calsheet {

// A rule code of an entry (positions 4-6) and how it finds its day of the entry's month in the
// displayed year; the day replaces the entry's day number. The day may name no date, and then
// the entry marks nothing.
struct HolidayRule {
  std::u16string_view code;
  double (*day)(std::u16string_view yearText, double month);
};

// The rules of the built-in national table: "SYN" and "SYU", the equinox days, and "2MO", the
// second Monday.
std::span<const HolidayRule> TableRules();

// The rule of `code` among `rules`; codes compare exactly. Null when there is none.
const HolidayRule* FindRule(std::span<const HolidayRule> rules, std::u16string_view code);

}  // namespace calsheet
