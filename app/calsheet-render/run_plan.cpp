#include "app/calsheet-render/run_plan.h"

#include "calendar/date_service.h"
#include "calendar/text_encoding.h"

namespace calsheet::render_tool {

DateValue FirstDayOf(const MonthTexts& texts) {
  return TryDateValue(texts.year + u"/" + texts.month + u"/01");
}

std::optional<MonthWithoutFirstDay> FirstMonthWithoutFirstDay(MonthTexts first,
                                                              std::int32_t count) {
  MonthTexts texts = std::move(first);
  for (std::int32_t i = 0; i < count; ++i) {
    if (FirstDayOf(texts).failed) {
      return MonthWithoutFirstDay{static_cast<std::size_t>(i), std::move(texts)};
    }
    if (i + 1 < count) texts = StepMonthTexts(std::move(texts));
  }
  return std::nullopt;
}

std::string NoMonthMessage(const MonthTexts& texts) {
  return "year \"" + Utf16ToUtf8(texts.year) + "\" and month \"" + Utf16ToUtf8(texts.month) +
         "\" name no month";
}

}  // namespace calsheet::render_tool
