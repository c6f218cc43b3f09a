#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "calendar/month_texts.h"

namespace calsheet::render_tool {

struct MonthWithoutFirstDay {
  std::size_t sheet;  // from 0
  MonthTexts texts;
  friend bool operator==(const MonthWithoutFirstDay&, const MonthWithoutFirstDay&) = default;
};

// The first day of a sheet's month, from the text the month sheet forms for it.
DateValue FirstDayOf(const MonthTexts& texts);

// The first of `count` consecutive sheets from `first` on, stepped as Exec&Inc steps the boxes,
// whose month has no first day, so that a run can be refused before anything is drawn or
// written. The months are stepped through, not kept: a long run draws them stepping again.
std::optional<MonthWithoutFirstDay> FirstMonthWithoutFirstDay(MonthTexts first, std::int32_t count);

// The one line that refuses such a month.
std::string NoMonthMessage(const MonthTexts& texts);

}  // namespace calsheet::render_tool
