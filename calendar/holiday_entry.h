#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace calsheet {

// One line of text naming a holiday: "MM/DD *name", "MM/RRR*name" or "MM/DD  comment", or a
// one-off day of one year, "YYYY/MM/DD  comment" or "YYYY/MM/DD *name".
// Entries are UTF-16 so that a character position is one code unit, as in the window's lists,
// and so that ordering by code units needs no conversion.
using HolidayEntry = std::u16string;

inline constexpr std::array<std::u16string_view, 15> NationalHolidayTable{
    u"01/01 *元日",       u"01/2MO*成人の日",     u"02/11 *建国記念の日", u"03/SYN*春分の日",
    u"04/29 *みどりの日", u"05/03 *憲法記念日",   u"05/04 *国民の休日",   u"05/05 *こどもの日",
    u"07/20 *海の日",     u"09/SYU*秋分の日",     u"09/15 *敬老の日",     u"10/2MO*体育の日",
    u"11/03 *文化の日",   u"11/23 *勤労感謝の日", u"12/23 *天皇誕生日",
};

inline constexpr std::u16string_view VernalEquinoxRule = u"SYN";
inline constexpr std::u16string_view AutumnalEquinoxRule = u"SYU";
inline constexpr std::u16string_view SecondMondayRule = u"2MO";
inline constexpr std::u16string_view ThirdMondayRule = u"3MO";

// Field readers; a field reaching past the end of the text takes only what exists.
double EntryMonthNumber(std::u16string_view entry);              // NumericValue of positions 1-2
double EntryDayNumber(std::u16string_view entry);                // NumericValue of positions 4-5
std::u16string_view EntryRuleCode(std::u16string_view entry);    // positions 4-6
std::u16string_view EntryDatePrefix(std::u16string_view entry);  // positions 1-5
std::u16string_view EntrySlotPrefix(std::u16string_view entry);  // positions 1-6

// The date of a one-off day: an entry whose first ten characters are four digits, "/", two digits,
// "/" and two digits, followed by nothing, a blank, a tab or "*". The numbers are as written, so
// the year may lie outside the calendar and the month or the day name no date.
struct OneOffDate {
  std::int32_t year = 0;
  std::int32_t month = 0;
  std::int32_t day = 0;
};
std::optional<OneOffDate> EntryOneOffDate(std::u16string_view entry);
// Characters 1-10, which a one-off day inserted from the window replaces by.
std::u16string_view EntryOneOffPrefix(std::u16string_view entry);

// The name of an entry in the national form (an "*" at position 7): positions 8 onward. None for
// any other entry.
std::optional<std::u16string_view> EntryNationalName(std::u16string_view entry);
// What a listing calls the entry: the name after "*" or the comment after the two blanks
// (positions 8 onward, 13 onward for a one-off day), the comment of a slip (below), or the whole
// text when that is empty or the entry has none of these forms.
std::u16string_view EntryCaption(std::u16string_view entry);
// The comment of "MM/DD comment" or "MM/DD<tab>comment" (or a one-off day's), a custom entry with
// one blank or a tab where two blanks belong: what follows the blanks and tabs after the date.
// None for any other entry.
std::optional<std::u16string_view> SlipComment(std::u16string_view entry);

// A box text that reads as a number becomes it rounded, with at least two digits (7 -> 07,
// -1 -> -01); any other text comes back unchanged.
std::u16string TwoDigitText(std::u16string_view text);

}  // namespace calsheet
