#include "app/calsheet-render/run_plan.h"

#include "calendar/date_service.h"

namespace calsheet::render_tool {

std::vector<MonthTexts> PlanMonths(MonthTexts first, std::int32_t count) {
  std::vector<MonthTexts> months;
  if (count <= 0) return months;
  months.reserve(static_cast<std::size_t>(count));
  months.push_back(std::move(first));
  while (months.size() < static_cast<std::size_t>(count)) {
    months.push_back(StepMonthTexts(months.back()));
  }
  return months;
}

std::optional<std::size_t> FirstMonthWithoutFirstDay(const std::vector<MonthTexts>& months) {
  for (std::size_t i = 0; i < months.size(); ++i) {
    // The text the month sheet forms for its first day.
    if (TryDateValue(months[i].year + u"/" + months[i].month + u"/01").failed) return i;
  }
  return std::nullopt;
}

}  // namespace calsheet::render_tool
