#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/holiday_entry.h"

namespace calsheet {

// Ordinal order of UTF-16 code units: the same on every machine and locale.
bool OrdinalLess(std::u16string_view a, std::u16string_view b);

// An ordered list of entries that keeps itself sorted in ordinal order.
class HolidayList {
 public:
  virtual ~HolidayList() = default;
  virtual std::size_t Count() const = 0;
  virtual HolidayEntry ItemAt(std::size_t index) const = 0;
  virtual void RemoveAt(std::size_t index) = 0;
  // Places the entry at its sorted position, after any equal texts.
  virtual void Add(std::u16string_view entry) = 0;
};

// Where `entry` goes in a list sorted in ordinal order: after the last entry not greater than it.
std::size_t SortedInsertPosition(const HolidayList& list, std::u16string_view entry);

class MemoryHolidayList final : public HolidayList {
 public:
  MemoryHolidayList() = default;
  std::size_t Count() const override;
  HolidayEntry ItemAt(std::size_t index) const override;
  void RemoveAt(std::size_t index) override;
  void Add(std::u16string_view entry) override;
  const std::vector<HolidayEntry>& Entries() const { return entries_; }

 private:
  std::vector<HolidayEntry> entries_;
};

// A custom holiday replaces the entry of the same date; refused when month > 12 or day > 31.
void InsertCustomHoliday(HolidayList& list, std::u16string_view monthText,
                         std::u16string_view dayText, std::u16string_view commentText);
// The same for one year alone when `yearText` is not empty: the entry "YYYY/MM/DD  comment"
// replaces the first entry of the same first ten characters. Refused too when the year is not a
// whole number from FirstYear to LastYear.
void InsertCustomHoliday(HolidayList& list, std::u16string_view yearText,
                         std::u16string_view monthText, std::u16string_view dayText,
                         std::u16string_view commentText);
// A national holiday replaces the first entry of the same slot (first six characters).
void InsertNationalHoliday(HolidayList& list, std::u16string_view nationalEntry);

}  // namespace calsheet
