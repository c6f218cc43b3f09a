#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// The national holidays as the Act on National Holidays stood on each day since 1948-07-20.
namespace calsheet::law {

// The holidays of today's law, in the order of its list.
enum class Item : std::uint8_t {
  NewYearsDay,
  ComingOfAgeDay,
  FoundationDay,
  EmperorsBirthday,
  VernalEquinoxDay,
  ShowaDay,
  ConstitutionDay,
  GreeneryDay,
  ChildrensDay,
  MarineDay,
  MountainDay,
  RespectForTheAgedDay,
  AutumnalEquinoxDay,
  SportsDay,
  CultureDay,
  LabourThanksgivingDay,
};
inline constexpr std::size_t ItemCount = 16;
constexpr std::size_t ItemIndex(Item item) {
  return static_cast<std::size_t>(item);
}

// Which items are in effect, indexed by ItemIndex.
using ItemSet = std::bitset<ItemCount>;
inline constexpr ItemSet AllItems{(1u << ItemCount) - 1};

// Today's law as entries in the national table's own form, indexed by ItemIndex.
inline constexpr std::array<std::u16string_view, ItemCount> LawNationalEntries{
    u"01/01 *元日",       u"01/2MO*成人の日",     u"02/11 *建国記念の日", u"02/23 *天皇誕生日",
    u"03/SYN*春分の日",   u"04/29 *昭和の日",     u"05/03 *憲法記念日",   u"05/04 *みどりの日",
    u"05/05 *こどもの日", u"07/3MO*海の日",       u"08/11 *山の日",       u"09/3MO*敬老の日",
    u"09/SYU*秋分の日",   u"10/2MO*スポーツの日", u"11/03 *文化の日",     u"11/23 *勤労感謝の日",
};

// The item an entry's name (the text after "*") stands for: one of the 16 names of
// LawNationalEntries, or 体育の日, the earlier name of スポーツの日.
std::optional<Item> ItemNamed(std::u16string_view name);

// The years whose holidays the law's rows were checked against, day for day: the government's
// list in tests/calendar/data/ covers them. Their days count as announced.
inline constexpr std::int32_t FirstCheckedYear = 1955;
inline constexpr std::int32_t LastCheckedYear = 2027;

// Where a day of the law comes from: worked out from the rows, worked out in a checked year, or
// read from a published list.
enum class DaySource : std::uint8_t { Computed, Checked, Published };

struct LawDay {
  std::int8_t month;
  std::int8_t day;
  std::u16string_view name;  // as the law has it in that year, or as the list has it
  std::optional<Item> item;  // empty for 振替休日, 国民の休日 and the one-off days
  DaySource source = DaySource::Computed;
};

class OfficialList;

// Every holiday of `year`, sorted by date, that the law gives with the items in effect: their
// days, the substitute days and the days between two holidays that follow from them, and the
// one-off days, which are always in. Years before 1948 and after 9999 have none.
// Worked out afresh at each call, in about a quarter of a millisecond (the two equinoxes); who
// asks for the same years again and again keeps them in a LawYears.
std::vector<LawDay> HolidaysOfYear(std::int32_t year, ItemSet items);

// The days of `year`: a published list's for a year it covers, those of its days whose item is
// out taken away; otherwise HolidaysOfYear.
std::vector<LawDay> LawDaysOfYear(std::int32_t year, ItemSet items, const OfficialList* list);

// The years asked for so far under one set of items and one published list, each worked out once.
// Kept by whoever draws or lists month after month (a run of the tool, the window) for as long as
// its items and list hold; one thread at a time.
class LawYears {
 public:
  explicit LawYears(ItemSet items = {}, std::shared_ptr<const OfficialList> list = nullptr)
      : items_(items), list_(std::move(list)) {}
  // A move keeps the days where they are; a copy would have to compute them again.
  LawYears(LawYears&& other) noexcept;
  LawYears& operator=(LawYears&& other) noexcept;
  LawYears(const LawYears&) = delete;
  LawYears& operator=(const LawYears&) = delete;
  ~LawYears() = default;

  ItemSet Items() const { return items_; }
  const OfficialList* List() const { return list_.get(); }
  // LawDaysOfYear(year, Items(), List()). The days stay valid until the cache is destroyed or
  // assigned to; a move hands them on. Inline for the latest year, which a drawing asks for month
  // after month.
  std::span<const LawDay> Of(std::int32_t year) {
    return year == latestYear_ ? latest_ : Find(year);
  }

 private:
  std::span<const LawDay> Find(std::int32_t year);

  ItemSet items_;
  std::shared_ptr<const OfficialList> list_;                     // the days' names live in it
  std::unordered_map<std::int32_t, std::vector<LawDay>> years_;  // nodes never move
  std::int32_t latestYear_ = 0;  // a year without days of the law, as latest_ has none
  std::span<const LawDay> latest_;
};

}  // namespace calsheet::law
