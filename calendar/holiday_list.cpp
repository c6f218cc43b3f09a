#include "calendar/holiday_list.h"

#include <algorithm>

#include "calendar/holiday_entry.h"
#include "calendar/numeric_value.h"

namespace calsheet {

// char16_t is unsigned, so the standard comparison is already by code unit.
bool OrdinalLess(std::u16string_view a, std::u16string_view b) {
  return a < b;
}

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

}  // namespace

void InsertCustomHoliday(HolidayList& list, std::u16string_view monthText,
                         std::u16string_view dayText, std::u16string_view commentText) {
  if (NumericValue(monthText) > 12) return;
  if (NumericValue(dayText) > 31) return;
  const std::u16string key = TwoDigitText(monthText) + u"/" + TwoDigitText(dayText);
  RemoveFirstWithPrefix(list, key, [](std::u16string_view e) { return EntryDatePrefix(e); });
  list.Add(key + u"  " + std::u16string(commentText));
}

void InsertNationalHoliday(HolidayList& list, std::u16string_view nationalEntry) {
  const std::u16string slot(EntrySlotPrefix(nationalEntry));
  RemoveFirstWithPrefix(list, slot, [](std::u16string_view e) { return EntrySlotPrefix(e); });
  list.Add(nationalEntry);
}

}  // namespace calsheet
