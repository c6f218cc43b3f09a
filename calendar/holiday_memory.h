#pragma once

#include <cstdint>
#include <memory>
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

  // The law's holidays of `year` with `items` in effect and `list` over it; the years kept are
  // forgotten when either changes.
  std::span<const law::LawDay> LawDaysOf(std::int32_t year, law::ItemSet items,
                                         const std::shared_ptr<const law::OfficialList>& list) {
    if (lawYears.Items() != items || lawYears.List() != list.get()) {
      lawYears = law::LawYears(items, list);
    }
    return lawYears.Of(year);
  }
};

}  // namespace calsheet
