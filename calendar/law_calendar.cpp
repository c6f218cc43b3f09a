#include "calendar/law_calendar.h"

#include <utility>

#include "calendar/official_list.h"

namespace calsheet::law {
namespace {

constexpr std::size_t NamePosition = 7;  // after "MM/DD *" or "MM/RRR*"

}  // namespace

std::optional<Item> ItemNamed(std::u16string_view name) {
  for (std::size_t i = 0; i < ItemCount; ++i) {
    if (LawNationalEntries[i].substr(NamePosition) == name) return static_cast<Item>(i);
  }
  if (name == u"体育の日") return Item::SportsDay;
  return std::nullopt;
}

std::vector<LawDay> LawDaysOfYear(std::int32_t year, ItemSet items, const OfficialList* list) {
  if (list == nullptr || !list->Covers(year)) return HolidaysOfYear(year, items);
  std::vector<LawDay> days;
  for (const LawDay& day : list->DaysOf(year)) {
    if (!day.item || items.test(ItemIndex(*day.item))) days.push_back(day);
  }
  return days;
}

LawYears::LawYears(LawYears&& other) noexcept
    : items_(other.items_),
      list_(std::move(other.list_)),
      years_(std::move(other.years_)),
      latestYear_(std::exchange(other.latestYear_, 0)),
      latest_(std::exchange(other.latest_, {})) {
  other.years_.clear();
}

LawYears& LawYears::operator=(LawYears&& other) noexcept {
  if (this == &other) return *this;
  items_ = other.items_;
  list_ = std::move(other.list_);
  years_ = std::move(other.years_);
  latestYear_ = std::exchange(other.latestYear_, 0);
  latest_ = std::exchange(other.latest_, {});
  other.years_.clear();
  return *this;
}

std::span<const LawDay> LawYears::Find(std::int32_t year) {
  auto found = years_.find(year);
  if (found == years_.end())
    found = years_.emplace(year, LawDaysOfYear(year, items_, list_.get())).first;
  latestYear_ = year;
  latest_ = found->second;
  return latest_;
}

}  // namespace calsheet::law
