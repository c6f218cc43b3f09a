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

// The first Monday among days 1 to 7, plus `weeks`. A day that forms no date is no Monday; when
// none of the seven does, the search ends at 8.
std::int32_t MondayAfterWeeks(const RuleYear& year, std::int32_t month, std::int32_t weeks) {
  const MonthFrame frame = MonthFrameOf(year.calendar, month);
  const auto toMonday =
      static_cast<std::int32_t>((std::chrono::Monday - frame.firstWeekday).count());
  const std::int32_t first = frame.length == 0 ? 8 : toMonday + 1;  // [1, 8]
  return first + 7 * weeks;
}

std::int32_t SecondMonday(const RuleYear& year, std::int32_t month) {
  return MondayAfterWeeks(year, month, 1);
}

std::int32_t ThirdMonday(const RuleYear& year, std::int32_t month) {
  return MondayAfterWeeks(year, month, 2);
}

constexpr std::array TableRuleRows{
    HolidayRule{VernalEquinoxRule, VernalEquinox, true},
    HolidayRule{AutumnalEquinoxRule, AutumnalEquinox, true},
    HolidayRule{SecondMondayRule, SecondMonday},
};

constexpr std::array LawRuleRows{
    TableRuleRows[0],
    TableRuleRows[1],
    TableRuleRows[2],
    HolidayRule{ThirdMondayRule, ThirdMonday},
};

}  // namespace

std::span<const HolidayRule> TableRules() {
  return TableRuleRows;
}

std::span<const HolidayRule> LawRules() {
  return LawRuleRows;
}

const HolidayRule* FindRule(std::span<const HolidayRule> rules, std::u16string_view code) {
  for (const HolidayRule& rule : rules) {
    if (rule.code == code) return &rule;
  }
  return nullptr;
}

}  // namespace calsheet
