#include "app/calsheet-render/run_plan.h"

#include <gtest/gtest.h>

namespace calsheet::render_tool {
namespace {

TEST(PlanMonths, ConsecutiveSheetsAcrossTheYearEnd) {
  const std::vector<MonthTexts> months = PlanMonths({u"2024", u"11"}, 4);
  const std::vector<MonthTexts> expected{
      {u"2024", u"11"}, {u"2024", u"12"}, {u"2025", u"01"}, {u"2025", u"02"}};
  EXPECT_EQ(months, expected);
  EXPECT_EQ(FirstMonthWithoutFirstDay(months), std::nullopt);
}

TEST(FirstMonthWithoutFirstDay, FindsTheSheetThatCannotBeDrawn) {
  EXPECT_EQ(FirstMonthWithoutFirstDay(PlanMonths({u"9999", u"11"}, 3)), 2u);  // 10000/01
  EXPECT_EQ(FirstMonthWithoutFirstDay(PlanMonths({u"2024", u"13"}, 1)), 0u);
  EXPECT_EQ(FirstMonthWithoutFirstDay(PlanMonths({u"", u"03"}, 1)), 0u);
  EXPECT_EQ(FirstMonthWithoutFirstDay(PlanMonths({u"2024", u"3"}, 1)), std::nullopt);
}

}  // namespace
}  // namespace calsheet::render_tool
