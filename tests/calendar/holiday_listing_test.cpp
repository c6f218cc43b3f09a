#include "calendar/holiday_listing.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "calendar/national_table.h"
#include "calendar/official_list.h"
#include "calendar/text_encoding.h"
#include "tests/calendar/test_text.h"

namespace calsheet {
namespace {

std::vector<ListedHoliday> Listed(const std::vector<HolidayEntry>& entries, NationalTable table,
                                  std::int32_t first, std::int32_t last,
                                  HolidayNames names = HolidayNames::Law) {
  std::vector<ListedHoliday> days;
  EXPECT_TRUE(ForEachListedHoliday(
      entries, table, first, last,
      [&](const ListedHoliday& day) {
        days.push_back(day);
        return true;
      },
      names));
  return days;
}

std::map<std::string, ListedHoliday> ByDate(const std::vector<ListedHoliday>& days) {
  std::map<std::string, ListedHoliday> byDate;
  for (const ListedHoliday& day : days) {
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", day.year, day.month, day.day);
    byDate[date] = day;
  }
  return byDate;
}

std::vector<HolidayEntry> With(std::vector<HolidayEntry> entries,
                               const std::vector<HolidayEntry>& more) {
  entries.insert(entries.end(), more.begin(), more.end());
  return entries;
}

TEST(HolidayListing, NationalUnderTheTableMeansAnEntryEqualToOneOfItsRows) {
  const auto days = ByDate(Listed(With(SortedNationalEntries(NationalTable::Table),
                                       {u"01/01  own too", u"08/01  own", u"06/01 *元日"}),
                                  NationalTable::Table, 2024, 2026));
  EXPECT_TRUE(days.at("2026-01-01").national);  // a row and an own entry
  EXPECT_EQ(days.at("2026-01-01").names, (std::vector<std::u16string>{u"元日", u"own too"}));
  EXPECT_TRUE(days.at("2026-05-04").national);
  EXPECT_FALSE(days.at("2026-08-01").national);
  EXPECT_FALSE(days.at("2026-06-01").national);  // a row's name on another date is no row
  // A row moved off its Sunday is still the row's day.
  EXPECT_TRUE(days.at("2024-11-04").national);
  EXPECT_EQ(days.at("2024-11-04").names, std::vector<std::u16string>{u"文化の日"});
}

TEST(HolidayListing, NationalUnderTheLawMeansTheLawMarksTheDay) {
  const auto days = ByDate(Listed(
      With(SortedNationalEntries(NationalTable::Law), {u"09/22  own", u"08/01  own", u"07/21 *x"}),
      NationalTable::Law, 2026, 2026));
  EXPECT_TRUE(days.at("2026-09-22").national);  // 国民の休日 and an own entry
  EXPECT_EQ(days.at("2026-09-22").names, (std::vector<std::u16string>{u"国民の休日", u"own"}));
  EXPECT_TRUE(days.at("2026-05-06").national);  // 振替休日
  EXPECT_FALSE(days.at("2026-08-01").national);
  EXPECT_TRUE(days.at("2026-07-20").national);   // the law's 07/3MO
  EXPECT_FALSE(days.at("2026-07-21").national);  // no holiday of the law by that name
  // Without the law's entries the law marks only its one-off days.
  const auto own = ByDate(Listed({u"05/03 *own"}, NationalTable::Law, 2019, 2019));
  EXPECT_TRUE(own.at("2019-05-01").national);
  EXPECT_FALSE(own.at("2019-05-03").national);
}

TEST(HolidayListing, OfficialNamesRenameTheLawsDaysAndNoOthers) {
  const std::vector<HolidayEntry> entries =
      With(SortedNationalEntries(NationalTable::Law), {u"05/06  振替休日"});
  const auto law = Listed(entries, NationalTable::Law, 1948, 2150);
  const auto official = Listed(entries, NationalTable::Law, 1948, 2150, HolidayNames::Official);
  ASSERT_EQ(official.size(), law.size());
  std::size_t renamed = 0;
  for (std::size_t i = 0; i < law.size(); ++i) {
    EXPECT_EQ(official[i].year * 10000 + official[i].month * 100 + official[i].day,
              law[i].year * 10000 + law[i].month * 100 + law[i].day);
    EXPECT_EQ(official[i].national, law[i].national);
    ASSERT_EQ(official[i].names.size(), law[i].names.size());
    // Only the law's own name, which comes first, may change; an entry's caption never does.
    for (std::size_t n = 1; n < law[i].names.size(); ++n) {
      EXPECT_EQ(official[i].names[n], law[i].names[n]);
    }
    if (official[i].names[0] != law[i].names[0]) ++renamed;
    // Under the law a day is national exactly when the law names it first.
    if (!law[i].national) continue;
    EXPECT_NE(official[i].names[0], u"振替休日");
    EXPECT_NE(official[i].names[0], u"国民の休日");
  }
  EXPECT_GT(renamed, 100u);
  const auto days = ByDate(official);
  EXPECT_EQ(days.at("2019-05-01").names[0], u"休日（祝日扱い）");
  EXPECT_EQ(days.at("2019-10-14").names[0], u"体育の日（スポーツの日）");
  EXPECT_EQ(days.at("1990-11-12").names[0], u"即位礼正殿の儀");  // renamed in 2019 only
  EXPECT_EQ(days.at("2026-05-06").names, (std::vector<std::u16string>{u"休日", u"振替休日"}));
}

TEST(HolidayListing, NamesAreCleanedForOneLine) {
  const std::vector<HolidayEntry> entries{
      std::u16string(u"03/02  a\tb\u007Fc\u2028d\u2029e\u001Ff") + u'\0' +
      u"g\u0080h\u0085i\u009Bj\u009Fk\u00A0l"};
  const auto days = Listed(entries, NationalTable::Table, 2026, 2026);
  ASSERT_EQ(days.size(), 1u);
  // A no-break space is no control and stays.
  EXPECT_EQ(days[0].names, (std::vector<std::u16string>{u"a b c d e f g h i j k\u00A0l"}));
}

TEST(HolidayListing, ASlipAfterTheDateIsNamedByItsComment) {
  const auto days = ByDate(Listed({u"03/02 Doll festival", u"03/03\tTab festival",
                                   u"03/04 \t Mixed", u"03/05\t", u"03/06 *national"},
                                  NationalTable::Table, 2027, 2027));
  EXPECT_EQ(days.at("2027-03-02").names, std::vector<std::u16string>{u"Doll festival"});
  EXPECT_EQ(days.at("2027-03-03").names, std::vector<std::u16string>{u"Tab festival"});
  EXPECT_EQ(days.at("2027-03-04").names, std::vector<std::u16string>{u"Mixed"});
  // Nothing after the tab: the whole line, as before.
  EXPECT_EQ(days.at("2027-03-05").names, std::vector<std::u16string>{u"03/05 "});
  EXPECT_EQ(days.at("2027-03-06").names, std::vector<std::u16string>{u"national"});
}

// A one-off day is listed on its own date of its own year, and no other: not moved from a Sunday,
// never the table's or the law's day, whatever its name, under either table. (The law's own
// one-off days fall in none of these years.)
TEST(HolidayListing, AOneOffDayIsListedOnItsDateOfItsYearAlone) {
  struct Row {
    std::u16string_view entry;
    std::int32_t first;
    std::int32_t last;
    std::vector<std::string> listed;  // date and names
  };
  const Row rows[] = {
      {u"2026/05/10  a Sunday", 2025, 2027, {"2026-05-10 a Sunday"}},
      {u"2027/05/06 *こどもの日", 2026, 2028, {"2027-05-06 こどもの日"}},
      {u"2026/01/01 *元日", 2026, 2026, {"2026-01-01 元日"}},
      {u"0100/01/01  first", 100, 101, {"0100-01-01 first"}},
      {u"9999/12/31  last", 9998, 9999, {"9999-12-31 last"}},
      {u"2027/02/29  none", 2024, 2028, {}},
      {u"2027/05/06 one blank", 2027, 2027, {"2027-05-06 one blank"}},
  };
  for (const NationalTable table : {NationalTable::Table, NationalTable::Law}) {
    for (const Row& row : rows) {
      SCOPED_TRACE(testing::Show(row.entry) +
                   (table == NationalTable::Law ? " under law" : " under table"));
      std::vector<std::string> listed;
      for (const ListedHoliday& day :
           Listed({HolidayEntry(row.entry)}, table, row.first, row.last)) {
        char date[16];
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", day.year, day.month, day.day);
        std::string text = date;
        for (const std::u16string& name : day.names) text += " " + Utf16ToUtf8(name);
        listed.push_back(text);
        EXPECT_FALSE(day.national) << text;
      }
      EXPECT_EQ(listed, row.listed);
    }
  }
}

// September 6440 finds no crossing: a listing gives it the autumnal day stored from 6439 (the
// 18th), as a run of sheets over the same months does, and one that starts at 6440 gives none.
// A listing before it in the process changes neither.
TEST(HolidayListing, KeepsTheEquinoxDaysFromYearToYearOfItsOwnRange) {
  const std::vector<HolidayEntry> autumnal{u"09/SYU*秋分の日"};
  const auto September6440 = [](const std::vector<ListedHoliday>& days) {
    std::vector<std::int32_t> marked;
    for (const ListedHoliday& day : days) {
      if (day.year == 6440 && day.month == 9) marked.push_back(day.day);
    }
    return marked;
  };
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "first listings" : "after them");
    EXPECT_EQ(September6440(Listed(autumnal, NationalTable::Table, 6439, 6440)),
              std::vector<std::int32_t>{18});
    EXPECT_TRUE(September6440(Listed(autumnal, NationalTable::Table, 6440, 6440)).empty());
  }
}

// A month asked for alone is that month of its year's listing: the months before it leave
// nothing that it needs, neither the equinox days (6440 finds no autumnal crossing) nor the
// entries of the month before that a Sunday moves onto its first day (2023/12/31), nor the
// published list's year.
TEST(HolidayListing, AMonthAloneIsThatMonthOfItsYearsListing) {
  const auto read = law::ReadOfficialList(
      "国民の祝日・休日月日,国民の祝日・休日名称\r\n2026/1/1,元日\r\n2026/8/11,休日\r\n");
  ASSERT_TRUE(std::holds_alternative<law::OfficialListRead>(read));
  const std::shared_ptr<const law::OfficialList> published =
      std::get<law::OfficialListRead>(read).list;
  struct Case {
    NationalTable table;
    std::vector<HolidayEntry> entries;
    std::int32_t year;
    HolidayNames names = HolidayNames::Law;
    std::shared_ptr<const law::OfficialList> list = nullptr;
  };
  const std::vector<HolidayEntry> own{u"12/31  eve", u"04/30  month end", u"09/SYU*autumn",
                                      u"03/SYN*spring", u"05/2MO*second"};
  const std::vector<HolidayEntry> law = SortedNationalEntries(NationalTable::Law);
  const std::vector<Case> cases{
      {NationalTable::Table, With(SortedNationalEntries(NationalTable::Table), own), 2023},
      {NationalTable::Table, own, 6440},
      {NationalTable::Law, With(law, own), 2019},
      {NationalTable::Law, law, 2026, HolidayNames::Official},
      {NationalTable::Law, With(law, own), 2026, HolidayNames::Law, published},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    std::map<std::int32_t, std::vector<ListedHoliday>> byMonth;
    EXPECT_TRUE(ForEachListedHoliday(
        c.entries, c.table, c.year, c.year,
        [&](const ListedHoliday& day) {
          byMonth[day.month].push_back(day);
          return true;
        },
        c.names, c.list));
    for (std::int32_t month = 1; month <= 12; ++month) {
      SCOPED_TRACE(month);
      std::vector<ListedHoliday> alone;
      EXPECT_TRUE(ForEachListedHolidayOfMonth(
          c.entries, c.table, c.year, month,
          [&](const ListedHoliday& day) {
            alone.push_back(day);
            return true;
          },
          c.names, c.list));
      const std::vector<ListedHoliday>& inYear = byMonth[month];
      ASSERT_EQ(alone.size(), inYear.size());
      for (std::size_t i = 0; i < alone.size(); ++i) {
        EXPECT_EQ(alone[i].day, inYear[i].day);
        EXPECT_EQ(alone[i].names, inYear[i].names);
        EXPECT_EQ(alone[i].national, inYear[i].national);
        EXPECT_EQ(alone[i].announced, inYear[i].announced);
      }
    }
  }
}

TEST(HolidayListing, StopsAsSoonAsTheSinkDoes) {
  int calls = 0;
  EXPECT_FALSE(ForEachListedHoliday(SortedNationalEntries(), NationalTable::Table, 100, 9999,
                                    [&](const ListedHoliday&) { return ++calls < 3; }));
  EXPECT_EQ(calls, 3);
}

}  // namespace
}  // namespace calsheet
