#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace calsheet::render_tool {

// The texts of the year and month boxes for one sheet.
struct MonthTexts {
  std::u16string year;
  std::u16string month;
  friend bool operator==(const MonthTexts&, const MonthTexts&) = default;
};

// The boxes after "Exec&&&Inc": December carries into the year, any other value just counts on.
MonthTexts StepMonthTexts(MonthTexts texts);

// The texts of `count` consecutive sheets, the first as given.
std::vector<MonthTexts> PlanMonths(MonthTexts first, std::int32_t count);

// The index of the first sheet whose month has no first day, so that a run can be refused
// before anything is drawn or written.
std::optional<std::size_t> FirstMonthWithoutFirstDay(const std::vector<MonthTexts>& months);

}  // namespace calsheet::render_tool
