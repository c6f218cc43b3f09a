#pragma once

#include <string>

#include "calendar/date_service.h"

namespace calsheet {

// The texts of the year and month boxes for one sheet.
struct MonthTexts {
  std::u16string year;
  std::u16string month;
  friend bool operator==(const MonthTexts&, const MonthTexts&) = default;
};

// The boxes at startup: the year in four digits and the month in two.
MonthTexts MonthTextsOf(Date day);

// The boxes after "Exec&&&Inc": only exactly 12 carries into the year; any other month value just
// counts on.
MonthTexts StepMonthTexts(MonthTexts texts);

}  // namespace calsheet
