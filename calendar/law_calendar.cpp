#include "calendar/law_calendar.h"

#include <utility>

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

LawYears::LawYears(LawYears&& other) noexcept
    : items_(other.items_),
      years_(std::move(other.years_)),
      latestYear_(std::exchange(other.latestYear_, 0)),
      latest_(std::exchange(other.latest_, {})) {
  other.years_.clear();
}

LawYears& LawYears::operator=(LawYears&& other) noexcept {
  if (this == &other) return *this;
  items_ = other.items_;
  years_ = std::move(other.years_);
  latestYear_ = std::exchange(other.latestYear_, 0);
  latest_ = std::exchange(other.latest_, {});
  other.years_.clear();
  return *this;
}

std::span<const LawDay> LawYears::Find(std::int32_t year) {
  auto found = years_.find(year);
  if (found == years_.end()) found = years_.emplace(year, HolidaysOfYear(year, items_)).first;
  latestYear_ = year;
  latest_ = found->second;
  return latest_;
}

}  // namespace calsheet::law
