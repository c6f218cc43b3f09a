#include "app/calsheet-render/run_plan.h"

#include <gtest/gtest.h>

namespace calsheet::render_tool {
namespace {

TEST(FirstMonthWithoutFirstDay, ConsecutiveSheetsAcrossTheYearEnd) {
  EXPECT_EQ(FirstMonthWithoutFirstDay({u"2024", u"11"}, 4), std::nullopt);
  // The thirteenth sheet from 9998/12 is 9999/12; the fourteenth would be 10000/01.
  EXPECT_EQ(FirstMonthWithoutFirstDay({u"9998", u"12"}, 13), std::nullopt);
  EXPECT_EQ(FirstMonthWithoutFirstDay({u"9998", u"12"}, 14),
            (MonthWithoutFirstDay{13, {u"10000", u"01"}}));
}

TEST(FirstMonthWithoutFirstDay, FindsTheSheetThatCannotBeDrawn) {
  EXPECT_EQ(FirstMonthWithoutFirstDay({u"9999", u"11"}, 3),
            (MonthWithoutFirstDay{2, {u"10000", u"01"}}));
  EXPECT_EQ(FirstMonthWithoutFirstDay({u"2024", u"13"}, 1),
            (MonthWithoutFirstDay{0, {u"2024", u"13"}}));
  EXPECT_EQ(FirstMonthWithoutFirstDay({u"", u"03"}, 1), (MonthWithoutFirstDay{0, {u"", u"03"}}));
  EXPECT_EQ(FirstMonthWithoutFirstDay({u"2024", u"3"}, 1), std::nullopt);
}

}  // namespace
}  // namespace calsheet::render_tool
