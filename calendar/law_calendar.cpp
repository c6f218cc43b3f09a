#include "calendar/law_calendar.h"

#include <atomic>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>
#include <vector>

#include "calendar/law_calendar_test_seam.h"
#include "calendar/law_year.h"

namespace calsheet::law {
namespace {

constexpr std::size_t NamePosition = 7;  // after "MM/DD *" or "MM/RRR*"

using Key = std::uint64_t;

Key KeyOf(std::int32_t year, ItemSet items) {
  return static_cast<Key>(static_cast<std::uint32_t>(year)) << ItemCount | items.to_ulong();
}

// Every year computed so far. The map's nodes never move, so the days handed out stay where
// they are while other years are added.
struct ComputedYears {
  std::shared_mutex mutex;
  std::unordered_map<Key, std::vector<LawDay>> days;
  std::atomic<std::uint64_t> generation = 0;  // counts ForgetComputedYears
};

ComputedYears& Computed() {
  static ComputedYears computed;
  return computed;
}

// A drawing asks for the same year month after month; each thread keeps its latest answer so
// that asking again takes no lock.
struct LatestAnswer {
  std::uint64_t generation = ~std::uint64_t{0};
  Key key = 0;
  std::span<const LawDay> days;
};
thread_local LatestAnswer latest;

}  // namespace

std::optional<Item> ItemNamed(std::u16string_view name) {
  for (std::size_t i = 0; i < ItemCount; ++i) {
    if (LawNationalEntries[i].substr(NamePosition) == name) return static_cast<Item>(i);
  }
  if (name == u"体育の日") return Item::SportsDay;
  return std::nullopt;
}

std::span<const LawDay> HolidaysOfYear(std::int32_t year, ItemSet items) {
  ComputedYears& computed = Computed();
  const Key key = KeyOf(year, items);
  const std::uint64_t generation = computed.generation.load(std::memory_order_acquire);
  if (latest.generation == generation && latest.key == key) return latest.days;

  std::span<const LawDay> days;
  bool found = false;
  {
    std::shared_lock lock(computed.mutex);
    if (const auto it = computed.days.find(key); it != computed.days.end()) {
      days = it->second;
      found = true;
    }
  }
  if (!found) {
    // Worked out without the lock, since it takes a while; a thread that lost the race to
    // store the same year keeps the stored copy.
    std::vector<LawDay> fresh = ComputeHolidaysOfYear(year, items);
    std::unique_lock lock(computed.mutex);
    days = computed.days.try_emplace(key, std::move(fresh)).first->second;
  }
  latest = {generation, key, days};
  return days;
}

namespace test_seam {
void ForgetComputedYears() {
  ComputedYears& computed = Computed();
  std::unique_lock lock(computed.mutex);
  computed.days.clear();
  computed.generation.fetch_add(1, std::memory_order_release);
}
}  // namespace test_seam

}  // namespace calsheet::law
