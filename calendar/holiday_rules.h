#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace calsheet {

// The displayed year as rules read it.
struct RuleYear {
  std::int32_t calendar = 0;  // [FirstYear, LastYear], or 0 when the year text forms no date
  // What the equinox module answered for the year box's number rounded; asked only when an entry
  // has a rule that needs it.
  std::int32_t vernalEquinoxDay = 0;
  std::int32_t autumnalEquinoxDay = 0;
};

// A rule code of an entry (positions 4-6) and how it finds its day of the entry's month (-1 when
// that field is no whole number) in the displayed year; the day replaces the entry's day number.
// The day may name no date, and then the entry marks nothing.
struct HolidayRule {
  std::u16string_view code;
  std::int32_t (*day)(const RuleYear& year, std::int32_t month);
  bool needsEquinoxes = false;
};

// The rules of the built-in national table: "SYN" and "SYU", the equinox days, and "2MO", the
// second Monday.
std::span<const HolidayRule> TableRules();
// The same and "3MO", the third Monday, which only the law's table knows: under the built-in
// table an entry 07/3MO keeps meaning what it always has.
std::span<const HolidayRule> LawRules();

// The rule of `code` among `rules`; codes compare exactly. Null when there is none.
const HolidayRule* FindRule(std::span<const HolidayRule> rules, std::u16string_view code);

}  // namespace calsheet
