#include "calendar/holiday_listing.h"

#include <algorithm>
#include <array>
#include <utility>

#include "calendar/holiday_fields.h"
#include "calendar/holiday_marks.h"
#include "calendar/holiday_memory.h"
#include "calendar/law_official_names.h"
#include "calendar/numeric_value.h"

namespace calsheet {
namespace {

bool BreaksALine(char16_t unit) {
  // C1 controls too: U+0085 ends a line for some readers, U+009B starts a terminal sequence.
  return unit < u' ' || (unit >= u'\x7f' && unit <= u'\x9f') || unit == u'\u2028' ||
         unit == u'\u2029';
}

bool IsTableRow(std::u16string_view entry) {
  return std::ranges::find(NationalHolidayTable, entry) != NationalHolidayTable.end();
}

}  // namespace

std::u16string CleanedName(std::u16string_view name) {
  std::u16string cleaned(name);
  for (char16_t& unit : cleaned) {
    if (BreaksALine(unit)) unit = u' ';
  }
  return cleaned;
}

namespace {

// Lists a month's marked days at a time, the entries read once for all the months asked.
class MonthLister {
 public:
  MonthLister(std::span<const HolidayEntry> entries, NationalTable table, HolidayNames names,
              std::shared_ptr<const law::OfficialList> officialList)
      : entries_(entries),
        holidays_(ReadHolidayFields(entries, table, std::move(officialList))),
        names_(names),
        tableRow_(entries.size()) {
    // Under the built-in table an entry is the table's own when it equals one of the table's rows.
    if (table == NationalTable::Table) {
      for (std::size_t i = 0; i < entries.size(); ++i) tableRow_[i] = IsTableRow(entries[i]);
    }
  }

  // Before the first month of each year: each year's months are asked for in a row and never
  // again, so no year is kept past its own.
  void StartYear() { memory_.lawYears = law::LawYears(holidays_.lawItems, holidays_.officialList); }

  bool Month(std::int32_t year, std::int32_t month, const ListedHolidaySink& sink) {
    for (ListedHoliday& listed : days_) {
      listed.names.clear();
      listed.national = false;
      listed.announced = false;
    }
    // The texts the sheet's boxes would hold, so that the listing follows the sheets exactly.
    MarkHolidays(
        holidays_, memory_, WholeNumberText(year, 4), WholeNumberText(month, 2),
        [&](std::int32_t day, const law::LawDay& lawDay) {
          ListedHoliday& listed = days_[static_cast<std::size_t>(day)];
          const bool renamed =
              names_ == HolidayNames::Official && lawDay.source != law::DaySource::Published;
          listed.names.push_back(CleanedName(
              renamed ? law::OfficialName(year, month, day, lawDay.name) : lawDay.name));
          listed.national = true;
          listed.announced = lawDay.source != law::DaySource::Computed;
        },
        [&](std::int32_t day, const EntryFields& entry) {
          ListedHoliday& listed = days_[static_cast<std::size_t>(day)];
          listed.names.push_back(CleanedName(EntryCaption(entries_[entry.position])));
          if (tableRow_[entry.position]) listed.national = true;
        });
    for (std::int32_t day = 1; day < static_cast<std::int32_t>(days_.size()); ++day) {
      ListedHoliday& listed = days_[static_cast<std::size_t>(day)];
      if (listed.names.empty()) continue;
      listed.year = year;
      listed.month = month;
      listed.day = day;
      if (!sink(listed)) return false;
    }
    return true;
  }

 private:
  std::span<const HolidayEntry> entries_;
  HolidayFields holidays_;
  HolidayNames names_;
  std::vector<bool> tableRow_;
  HolidayMemory memory_;
  std::array<ListedHoliday, 32> days_;
};

}  // namespace

bool ForEachListedHoliday(std::span<const HolidayEntry> entries, NationalTable table,
                          std::int32_t first, std::int32_t last, const ListedHolidaySink& sink,
                          HolidayNames names,
                          std::shared_ptr<const law::OfficialList> officialList) {
  MonthLister lister(entries, table, names, std::move(officialList));
  for (std::int32_t year = first; year <= last; ++year) {
    lister.StartYear();
    for (std::int32_t month = 1; month <= 12; ++month) {
      if (!lister.Month(year, month, sink)) return false;
    }
  }
  return true;
}

bool ForEachListedHolidayOfMonth(std::span<const HolidayEntry> entries, NationalTable table,
                                 std::int32_t year, std::int32_t month,
                                 const ListedHolidaySink& sink, HolidayNames names,
                                 std::shared_ptr<const law::OfficialList> officialList) {
  MonthLister lister(entries, table, names, std::move(officialList));
  lister.StartYear();
  return lister.Month(year, month, sink);
}

}  // namespace calsheet
