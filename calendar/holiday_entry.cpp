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

bool IsDigit(char16_t unit) {
  return unit >= u'0' && unit <= u'9';
}

// The number written by the digits at characters first..first+count-1, all of which exist.
std::int32_t Digits(std::u16string_view entry, std::size_t first, std::size_t count) {
  std::int32_t number = 0;
  for (const char16_t digit : entry.substr(first - 1, count)) number = number * 10 + (digit - u'0');
  return number;
}

constexpr std::size_t OneOffDateLength = 10;  // "YYYY/MM/DD"
constexpr std::size_t DateLength = 5;         // "MM/DD"

// How many characters the entry's date takes before its blanks and its comment or name.
std::size_t DateLengthOf(std::u16string_view entry) {
  return EntryOneOffDate(entry) ? OneOffDateLength : DateLength;
}

}  // namespace

std::optional<OneOffDate> EntryOneOffDate(std::u16string_view entry) {
  if (entry.size() < OneOffDateLength) return std::nullopt;
  for (std::size_t at = 0; at < OneOffDateLength; ++at) {
    const bool slash = at == 4 || at == 7;
    if (slash ? entry[at] != u'/' : !IsDigit(entry[at])) return std::nullopt;
  }
  if (entry.size() > OneOffDateLength) {
    const char16_t next = entry[OneOffDateLength];
    if (next != u' ' && next != u'\t' && next != u'*') return std::nullopt;
  }
  return OneOffDate{Digits(entry, 1, 4), Digits(entry, 6, 2), Digits(entry, 9, 2)};
}

std::u16string_view EntryOneOffPrefix(std::u16string_view entry) {
  return Field(entry, 1, OneOffDateLength);
}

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
  const std::size_t date = DateLengthOf(entry);
  const bool named = entry.size() > date + 2 &&
                     (entry[date + 1] == u'*' || entry.substr(date, 2) == u"  ");
  if (named) return entry.substr(date + 2);
  if (const auto comment = SlipComment(entry)) return *comment;
  return entry;
}

std::optional<std::u16string_view> SlipComment(std::u16string_view entry) {
  const bool monthDay = entry.size() >= DateLength && IsDigit(entry[0]) && IsDigit(entry[1]) &&
                        entry[2] == u'/' && IsDigit(entry[3]) && IsDigit(entry[4]);
  if (!monthDay && !EntryOneOffDate(entry)) return std::nullopt;
  const std::size_t date = DateLengthOf(entry);
  if (entry.size() < date + 2) return std::nullopt;
  const bool oneBlank = entry[date] == u' ' && entry[date + 1] != u' ' && entry[date + 1] != u'*';
  if (!oneBlank && entry[date] != u'\t') return std::nullopt;
  const std::size_t comment = entry.find_first_not_of(u" \t", date);
  if (comment == std::u16string_view::npos) return std::nullopt;
  return entry.substr(comment);
}

std::u16string TwoDigitText(std::u16string_view text) {
  const std::optional<double> number = WholeTextNumericValue(text);
  if (!number || !std::isfinite(*number)) return std::u16string(text);
  return WholeNumberText(*number, 2);
}

}  // namespace calsheet
