#pragma once

#include <cstdint>
#include <span>

#include "calendar/get_koyomi.h"
#include "calendar/law_calendar.h"

namespace calsheet {

// What resolution remembers from one month to the next: the equinox module's stored days, which
// decide later years' answers, and the law's years already worked out. Owned by whoever draws or
// lists month after month (the window for its life, a run of the tool for the run), used by one
// thread at a time; a fresh one answers as the program does when it starts.
struct HolidayMemory {
  GetKoyomi::StoredDays equinoxes;
  law::LawYears lawYears;

  // The law's holidays of `year` with `items` in effect; the years kept are forgotten when the
  // items change.
  std::span<const law::LawDay> LawDaysOf(std::int32_t year, law::ItemSet items) {
    if (lawYears.Items() != items) lawYears = law::LawYears(items);
    return lawYears.Of(year);
  }
};

}  // namespace calsheet
