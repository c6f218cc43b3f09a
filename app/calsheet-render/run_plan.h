#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calendar/month_texts.h"

namespace calsheet::render_tool {

// The texts of `count` consecutive sheets, the first as given.
std::vector<MonthTexts> PlanMonths(MonthTexts first, std::int32_t count);

// The index of the first sheet whose month has no first day, so that a run can be refused
// before anything is drawn or written.
std::optional<std::size_t> FirstMonthWithoutFirstDay(const std::vector<MonthTexts>& months);

}  // namespace calsheet::render_tool
