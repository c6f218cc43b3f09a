#include "calendar/month_texts.h"

#include "calendar/numeric_value.h"

namespace calsheet {

MonthTexts MonthTextsOf(Date day) {
  return {WholeNumberText(YearOf(day), 4), WholeNumberText(MonthOf(day), 2)};
}

MonthTexts StepMonthTexts(MonthTexts texts) {
  if (NumericValue(texts.month) == 12) {
    texts.month = u"00";
    texts.year = WholeNumberText(NumericValue(texts.year) + 1, 4);
  }
  texts.month = WholeNumberText(NumericValue(texts.month) + 1, 2);
  return texts;
}

}  // namespace calsheet
