#include "calendar/law_official_names.h"

#include <array>

#include "calendar/law_history.h"

namespace calsheet::law {
namespace {

constexpr std::int32_t EveryDay = 0;

struct OfficialNameRow {
  std::int32_t date;  // yyyymmdd, or EveryDay
  std::u16string_view lawName;
  std::u16string_view officialName;
};

// The list calls every day of rest that follows from the holidays 休日; the two one-off days of
// 2019 were holidays by a law of their own, "treated as" 祝日; and 2019-10-14 fell between the
// amendment renaming 体育の日 and its coming into force.
constexpr auto Rows = std::to_array<OfficialNameRow>({
    {EveryDay, SubstituteDayName, u"休日"},
    {EveryDay, DayBetweenName, u"休日"},
    {20190501, u"天皇の即位の日", u"休日（祝日扱い）"},
    {20191022, u"即位礼正殿の儀", u"休日（祝日扱い）"},
    {20191014, u"体育の日", u"体育の日（スポーツの日）"},
});

}  // namespace

std::u16string_view OfficialName(std::int32_t year, std::int32_t month, std::int32_t day,
                                 std::u16string_view lawName) {
  const std::int32_t date = year * 10000 + month * 100 + day;
  for (const OfficialNameRow& row : Rows) {
    if ((row.date == EveryDay || row.date == date) && row.lawName == lawName) {
      return row.officialName;
    }
  }
  return lawName;
}

}  // namespace calsheet::law
