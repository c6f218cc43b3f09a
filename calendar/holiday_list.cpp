/*
 * Keeps holiday entries sorted by code unit and lets a new entry take the place of an old one.
 * Each insert function forms a key from the start of the entry, removes the first entry with that
 * key and then calls Add, which finds the sorted place. Custom input is checked before anything is
 * removed, so a refused date leaves the list as it was.
 */
#include "calendar/holiday_list.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "calendar/date_service.h"
#include "calendar/holiday_entry.h"
#include "calendar/numeric_value.h"

namespace calsheet {

// char16_t is unsigned, so the standard comparison is already by code unit.
bool OrdinalLess(std::u16string_view a, std::u16string_view b) {
  return a < b;
}

// Binary search: entries before `low` are not greater than `entry`, those from `high` on are
// greater. For 05/03 in {01/01, 05/03, 05/03, 12/23}, `low` goes 0 to 3, then `high` drops to 3,
// giving 3, after the equals.
std::size_t SortedInsertPosition(const HolidayList& list, std::u16string_view entry) {
  std::size_t low = 0;
  std::size_t high = list.Count();
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    if (OrdinalLess(entry, list.ItemAt(middle))) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return low;
}

std::size_t MemoryHolidayList::Count() const {
  return entries_.size();
}
HolidayEntry MemoryHolidayList::ItemAt(std::size_t index) const {
  return entries_.at(index);
}
// `index` must be below Count(): erase does not check it, while ItemAt throws std::out_of_range.
void MemoryHolidayList::RemoveAt(std::size_t index) {
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
}
void MemoryHolidayList::Add(std::u16string_view entry) {
  const auto at = std::upper_bound(
      entries_.begin(), entries_.end(), entry,
      [](std::u16string_view a, const HolidayEntry& b) { return OrdinalLess(a, b); });
  entries_.emplace(at, entry);
}

namespace {

// Removes the first entry whose prefix equals key; at most one.
template <typename Prefix>
void RemoveFirstWithPrefix(HolidayList& list, std::u16string_view key, Prefix prefixOf) {
  for (std::size_t i = 0; i < list.Count(); ++i) {
    if (prefixOf(list.ItemAt(i)) == key) {
      list.RemoveAt(i);
      return;
    }
  }
}

// "MM/DD" of the boxes; none when the month is above 12 or the day above 31.
std::optional<std::u16string> MonthDayKey(std::u16string_view monthText,
                                          std::u16string_view dayText) {
  // Tested before TwoDigitText rounds, so a month slightly over 12 is refused, not rounded down.
  if (NumericValue(monthText) > 12) return std::nullopt;
  if (NumericValue(dayText) > 31) return std::nullopt;
  return TwoDigitText(monthText) + u"/" + TwoDigitText(dayText);
}

}  // namespace

void InsertCustomHoliday(HolidayList& list, std::u16string_view monthText,
                         std::u16string_view dayText, std::u16string_view commentText) {
  const std::optional<std::u16string> key = MonthDayKey(monthText, dayText);
  if (!key) return;
  // Five characters match national entries too: 05/03 replaces "05/03 *憲法記念日", but not a one-off
  // day, which starts with its year.
  RemoveFirstWithPrefix(list, *key, [](std::u16string_view e) { return EntryDatePrefix(e); });
  list.Add(*key + u"  " + std::u16string(commentText));
}

void InsertCustomHoliday(HolidayList& list, std::u16string_view yearText,
                         std::u16string_view monthText, std::u16string_view dayText,
                         std::u16string_view commentText) {
  if (yearText.empty()) return InsertCustomHoliday(list, monthText, dayText, commentText);
  const std::optional<double> year = WholeTextNumericValue(yearText);
  // A fractional year such as 2024.5 is refused; NaN fails the floor comparison.
  if (!year || *year < FirstYear || *year > LastYear || *year != std::floor(*year)) return;
  const std::optional<std::u16string> monthDay = MonthDayKey(monthText, dayText);
  if (!monthDay) return;
  const std::u16string key = WholeNumberText(*year, 4) + u"/" + *monthDay;
  RemoveFirstWithPrefix(list, key, [](std::u16string_view e) { return EntryOneOffPrefix(e); });
  list.Add(key + u"  " + std::u16string(commentText));
}

void InsertNationalHoliday(HolidayList& list, std::u16string_view nationalEntry) {
  // The sixth character keeps "01/2MO" apart from dates, while "11/03 " also matches a custom
  // entry of that day.
  const std::u16string slot(EntrySlotPrefix(nationalEntry));
  RemoveFirstWithPrefix(list, slot, [](std::u16string_view e) { return EntrySlotPrefix(e); });
  list.Add(nationalEntry);
}

}  // namespace calsheet
