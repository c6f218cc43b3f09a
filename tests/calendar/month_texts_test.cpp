#include "calendar/month_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "calendar/text_encoding.h"

namespace calsheet {
namespace {

std::string Show(const MonthTexts& texts) {
  return Utf16ToUtf8(texts.year) + " / " + Utf16ToUtf8(texts.month);
}

TEST(MonthTextsOf, FourDigitYearAndTwoDigitMonth) {
  EXPECT_EQ(MonthTextsOf(MakeDate(2024, 3, 15)), (MonthTexts{u"2024", u"03"}));
  EXPECT_EQ(MonthTextsOf(MakeDate(999, 12, 31)), (MonthTexts{u"0999", u"12"}));
}

TEST(StepMonthTexts, StepsTheBoxesAsExecAndIncDoes) {
  struct Case {
    MonthTexts before;
    MonthTexts after;
  };
  const Case cases[] = {
      {{u"2001", u"12"}, {u"2002", u"01"}},  // only 12 carries into the year
      {{u"2001", u"11"}, {u"2001", u"12"}},
      {{u"2001", u"9"}, {u"2001", u"10"}},
      {{u"2024", u"3"}, {u"2024", u"04"}},
      {{u"2001", u"13"}, {u"2001", u"14"}},  // above 12 just counts on
      {{u"2001", u""}, {u"2001", u"01"}},
      {{u"2001", u"ab"}, {u"2001", u"01"}},
      {{u"", u"12"}, {u"0001", u"01"}},
      {{u"99", u"12"}, {u"0100", u"01"}},
      {{u"9999", u"12"}, {u"10000", u"01"}},  // no box length to cut it
      {{u"2001", u"-1"}, {u"2001", u"00"}},
      {{u"2001", u"-5"}, {u"2001", u"-04"}},
      {{u"x", u"3"}, {u"x", u"04"}},  // the year is read only in December
      {{u"2001", u"12.0"}, {u"2002", u"01"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StepMonthTexts(c.before), c.after)
        << Show(c.before) << " gave " << Show(StepMonthTexts(c.before));
  }
}

}  // namespace
}  // namespace calsheet
