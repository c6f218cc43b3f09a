#include "calendar/holiday_rules.h"

#include <array>

#include "calendar/date_text.h"
#include "calendar/get_koyomi.h"
#include "calendar/holiday_entry.h"

namespace calsheet {
namespace {

double VernalEquinox(std::u16string_view yearText, double) {
  return GetKoyomi::VernalEquinoxDay(YearNumber(yearText));
}

double AutumnalEquinox(std::u16string_view yearText, double) {
  return GetKoyomi::AutumnalEquinoxDay(YearNumber(yearText));
}

// The first Monday among days 1 to 7 plus a week. A day that forms no date is no Monday; when
// none of the seven does, the search ends at 8, giving 15.
double SecondMonday(std::u16string_view yearText, double month) {
  int k = 1;
  for (; k <= 7; ++k) {
    const DateValue candidate = DateOfFields(yearText, month, k);
    if (!candidate.failed && WeekdayOf(candidate.date) == Monday) break;
  }
  return k + 7;
}

constexpr std::array TableRuleRows{
    HolidayRule{VernalEquinoxRule, VernalEquinox},
    HolidayRule{AutumnalEquinoxRule, AutumnalEquinox},
    HolidayRule{SecondMondayRule, SecondMonday},
};

}  // namespace

std::span<const HolidayRule> TableRules() {
  return TableRuleRows;
}

const HolidayRule* FindRule(std::span<const HolidayRule> rules, std::u16string_view code) {
  for (const HolidayRule& rule : rules) {
    if (rule.code == code) return &rule;
  }
  return nullptr;
}

}  // namespace calsheet
