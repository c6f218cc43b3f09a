#include <algorithm>
#include <chrono>
#include <optional>
#include <string_view>

#include "calendar/date_service.h"
#include "calendar/equinox_instant.h"
#include "calendar/law_calendar.h"
#include "calendar/law_history.h"

namespace calsheet::law {
namespace {

constexpr std::int32_t FirstLawYear = 1948;

struct Holiday {
  Date date;
  std::u16string_view name;
  std::optional<Item> item;
};

constexpr std::int32_t YearOfStamp(std::int32_t stamp) {
  return stamp / 10000;
}

std::int32_t StampOf(Date date) {
  return YearOf(date) * 10000 + MonthOf(date) * 100 + DayOf(date);
}

Date DateOfStamp(std::int32_t stamp) {
  return MakeDate(stamp / 10000, stamp / 100 % 100, stamp % 100);
}

Date NthMonday(std::int32_t year, std::int32_t month, std::int32_t count) {
  const Date first = MakeDate(year, month, 1);
  const auto toMonday = static_cast<std::int32_t>((std::chrono::Monday - DayOfWeek(first)).count());
  return AddDays(first, toMonday + 7 * (count - 1));
}

Date DayOfForm(const HolidayForm& form, std::int32_t year) {
  switch (form.rule) {
    case DayRule::Fixed:
      return MakeDate(year, form.month, form.number);
    case DayRule::NthMonday:
      return NthMonday(year, form.month, form.number);
    case DayRule::VernalEquinox:
      return EquinoxDay(year, Equinox::Vernal);
    case DayRule::AutumnalEquinox:
      return EquinoxDay(year, Equinox::Autumnal);
  }
  return ZeroDate;
}

bool InForce(RestRule rule, Date date) {
  const std::int32_t stamp = StampOf(date);
  return std::ranges::any_of(RestDayForms(), [&](const RestDayForm& form) {
    return form.rule == rule && form.from <= stamp && stamp < form.until;
  });
}

// The days the law names as holidays (国民の祝日): the items in effect and the one-off days.
std::vector<Holiday> NamedHolidays(std::int32_t year, ItemSet items) {
  std::vector<Holiday> holidays;
  for (const HolidayForm& form : HolidayForms()) {
    if (!items.test(ItemIndex(form.item))) continue;
    // Checked before the day is worked out, which for an equinox costs a search.
    if (year < YearOfStamp(form.from) || year > YearOfStamp(form.until - 1)) continue;
    const Date date = DayOfForm(form, year);
    const std::int32_t stamp = StampOf(date);
    if (form.from <= stamp && stamp < form.until) holidays.push_back({date, form.name, form.item});
  }
  for (const OneOffDay& day : OneOffDays()) {
    if (YearOfStamp(day.date) == year) holidays.push_back({DateOfStamp(day.date), day.name, {}});
  }
  std::ranges::sort(holidays, {}, &Holiday::date);
  return holidays;
}

std::vector<Holiday> RestDays(const std::vector<Holiday>& holidays) {
  const auto isHoliday = [&](Date date) {
    return std::ranges::binary_search(holidays, date, {}, &Holiday::date);
  };
  std::vector<Holiday> rest;
  for (const Holiday& holiday : holidays) {
    if (DayOfWeek(holiday.date) != std::chrono::Sunday) continue;
    Date next = AddDays(holiday.date, 1);
    if (InForce(RestRule::NextFreeAfterSunday, holiday.date)) {
      while (isHoliday(next)) next = AddDays(next, 1);
    } else if (!InForce(RestRule::MondayAfterSunday, holiday.date) || isHoliday(next)) {
      continue;
    }
    rest.push_back({next, SubstituteDayName, {}});
  }
  const auto isRest = [&](Date date) {
    return std::ranges::any_of(rest, [&](const Holiday& day) { return day.date == date; });
  };
  for (std::size_t i = 1; i < holidays.size(); ++i) {
    if (holidays[i].date.serial - holidays[i - 1].date.serial != 2) continue;
    const Date between = AddDays(holidays[i - 1].date, 1);
    if (InForce(RestRule::BetweenTwoHolidays, between) &&
        DayOfWeek(between) != std::chrono::Sunday && !isRest(between)) {
      rest.push_back({between, DayBetweenName, {}});
    }
  }
  return rest;
}

}  // namespace

std::vector<LawDay> HolidaysOfYear(std::int32_t year, ItemSet items) {
  if (year < FirstLawYear || year > LastYear) return {};
  std::vector<Holiday> days = NamedHolidays(year, items);
  const std::vector<Holiday> rest = RestDays(days);
  days.insert(days.end(), rest.begin(), rest.end());
  std::ranges::sort(days, {}, &Holiday::date);

  const DaySource source = year >= FirstCheckedYear && year <= LastCheckedYear
                               ? DaySource::Checked
                               : DaySource::Computed;
  std::vector<LawDay> result;
  result.reserve(days.size());
  for (const Holiday& day : days) {
    // A substitute for a late-December Sunday would fall in the next year; none does today.
    if (YearOf(day.date) != year) continue;
    result.push_back({static_cast<std::int8_t>(MonthOf(day.date)),
                      static_cast<std::int8_t>(DayOf(day.date)), day.name, day.item, source});
  }
  return result;
}

}  // namespace calsheet::law
