#include "calendar/holiday_entry.h"

#include <cmath>

#include "calendar/numeric_value.h"

namespace calsheet {
namespace {

// Characters first..first+count-1 (counted from 1), or as many of them as exist.
std::u16string_view Field(std::u16string_view entry, std::size_t first, std::size_t count) {
  if (first - 1 >= entry.size()) return {};
  return entry.substr(first - 1, count);
}

}  // namespace

double EntryMonthNumber(std::u16string_view entry) {
  return NumericValue(Field(entry, 1, 2));
}
double EntryDayNumber(std::u16string_view entry) {
  return NumericValue(Field(entry, 4, 2));
}
std::u16string_view EntryRuleCode(std::u16string_view entry) {
  return Field(entry, 4, 3);
}
std::u16string_view EntryDatePrefix(std::u16string_view entry) {
  return Field(entry, 1, 5);
}
std::u16string_view EntrySlotPrefix(std::u16string_view entry) {
  return Field(entry, 1, 6);
}

std::optional<std::u16string_view> EntryNationalName(std::u16string_view entry) {
  if (entry.size() < 7 || entry[6] != u'*') return std::nullopt;
  return entry.substr(7);
}

std::u16string_view EntryCaption(std::u16string_view entry) {
  const bool named = entry.size() > 7 && (entry[6] == u'*' || entry.substr(5, 2) == u"  ");
  if (named) return entry.substr(7);
  if (const auto comment = SlipComment(entry)) return *comment;
  return entry;
}

std::optional<std::u16string_view> SlipComment(std::u16string_view entry) {
  const auto digit = [&entry](std::size_t at) { return entry[at] >= u'0' && entry[at] <= u'9'; };
  if (entry.size() < 7 || !digit(0) || !digit(1) || entry[2] != u'/' || !digit(3) || !digit(4)) {
    return std::nullopt;
  }
  const bool oneBlank = entry[5] == u' ' && entry[6] != u' ' && entry[6] != u'*';
  if (!oneBlank && entry[5] != u'\t') return std::nullopt;
  const std::size_t comment = entry.find_first_not_of(u" \t", 5);
  if (comment == std::u16string_view::npos) return std::nullopt;
  return entry.substr(comment);
}

std::u16string TwoDigitText(std::u16string_view text) {
  const std::optional<double> number = WholeTextNumericValue(text);
  if (!number || !std::isfinite(*number)) return std::u16string(text);
  return WholeNumberText(*number, 2);
}

}  // namespace calsheet
