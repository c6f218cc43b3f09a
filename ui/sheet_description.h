#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "calendar/holiday_entry.h"
#include "calendar/law_calendar.h"
#include "calendar/national_table.h"

namespace calsheet {

// What a screen reader says of a drawn sheet, which the picture alone cannot tell it: for the
// month of `caption` ("yyyy/mm"), its holidays by day with the names that a holiday listing gives
// them, then its red days of the week:
//   2026/12: holidays 23 天皇誕生日; Sundays 6, 13, 20, 27
// Several names of one day are joined by " / "; Saturdays follow when they are red.
// `officialList`, under the law, gives the days of the years it covers.
std::u16string SheetDescription(std::u16string_view caption, std::span<const HolidayEntry> entries,
                                NationalTable table, bool saturdayRed,
                                std::shared_ptr<const law::OfficialList> officialList = nullptr);

}  // namespace calsheet
