#include "calendar/holiday_rules.h"

#include <array>

#include "calendar/date_text.h"
#include "calendar/holiday_entry.h"

namespace calsheet {
namespace {

std::int32_t VernalEquinox(const RuleYear& year, std::int32_t) {
  return year.vernalEquinoxDay;
}

std::int32_t AutumnalEquinox(const RuleYear& year, std::int32_t) {
  return year.autumnalEquinoxDay;
}

// The first Monday among days 1 to 7, plus a week. A day that forms no date is no Monday; when
// none of the seven does, the search ends at 8, giving 15.
std::int32_t SecondMonday(const RuleYear& year, std::int32_t month) {
  const MonthFrame frame = MonthFrameOf(year.calendar, month);
  if (frame.length == 0) return 8 + 7;
  constexpr std::int32_t MondayIndex = 1;
  return (MondayIndex - frame.firstWeekday + 7) % 7 + 1 + 7;  // [8, 14]
}

constexpr std::array TableRuleRows{
    HolidayRule{VernalEquinoxRule, VernalEquinox, true},
    HolidayRule{AutumnalEquinoxRule, AutumnalEquinox, true},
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
