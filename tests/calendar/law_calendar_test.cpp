/*
 * Holds HolidaysOfYear and LawYears to the Japanese holiday law. Whole years are compared with the
 * government's published list, then single dates on both sides of each change, then years with
 * some items switched off through an ItemSet. LawYears keeps computed years, so it is also tested
 * for answering from the same storage, for surviving moves and for giving equal results on several
 * threads. Days become text before most comparisons, so that a failure prints dates and names.
 */
#include "calendar/law_calendar.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "calendar/text_encoding.h"

namespace calsheet::law {
namespace {

std::string DateText(std::int32_t year, std::int32_t month, std::int32_t day) {
  // Three 32-bit numbers take at most 11 characters each, which with two hyphens and the
  // terminator makes 36.
  char text[40];  // room for any three numbers, so that no compiler sees a cut
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
  return text;
}

// The name of a day of ours as the government's list writes it: the list differs from the law's
// names on exactly these days.
std::u16string_view ListName(std::int32_t year, const LawDay& day) {
  // The list uses one word for both kinds of rest day, so the comparison with it cannot tell them
  // apart. TurningPoints checks which of the two names a day gets.
  if (day.name == u"振替休日" || day.name == u"国民の休日") return u"休日";
  if (year == 2019 && day.month == 5 && day.day == 1) return u"休日（祝日扱い）";
  if (year == 2019 && day.month == 10 && day.day == 22) return u"休日（祝日扱い）";
  if (year == 2019 && day.month == 10 && day.day == 14) return u"体育の日（スポーツの日）";
  return day.name;
}

// The list as the Cabinet Office publishes it, one "YYYY-MM-DD name" line per day, by year.
std::map<std::int32_t, std::vector<std::string>> GovernmentList() {
  // The macro has to be a string literal, since it is joined to the file name at compile time. If
  // the file cannot be opened the map stays empty, and the caller's check of the number of years
  // fails.
  std::ifstream file(CALSHEET_CALENDAR_TEST_DATA "/national-holidays-1955-2027.csv");
  std::map<std::int32_t, std::vector<std::string>> years;
  std::string line;
  while (std::getline(file, line)) {
    int year = 0;
    int month = 0;
    int day = 0;
    const auto comma = line.find(',');
    if (comma == std::string::npos ||
        std::sscanf(line.c_str(), "%d/%d/%d", &year, &month, &day) != 3) {
      continue;  // the comment lines and the column names
    }
    // The numbers are padded again here, so a row starting 2026/1/1 becomes "2026-01-01" and
    // matches the text made from a LawDay. Rows keep the order of the file.
    years[year].push_back(DateText(year, month, day) + " " + line.substr(comma + 1));
  }
  return years;
}

TEST(LawCalendar, AgreesWithTheGovernmentListFrom1955To2027) {
  const auto list = GovernmentList();
  // One key for each year, 73 in all. Without this check a missing or shortened file would leave
  // the loop with fewer years to compare and the test could still pass.
  ASSERT_EQ(list.size(), 2027u - 1955u + 1u);
  for (const auto& [year, expected] : list) {
    SCOPED_TRACE(year);
    std::vector<std::string> ours;
    for (const LawDay& day : HolidaysOfYear(year, AllItems)) {
      ours.push_back(DateText(year, day.month, day.day) + " " + Utf16ToUtf8(ListName(year, day)));
    }
    // Comparing whole lists catches an extra day, a missing one and a wrong order as well as a
    // wrong name.
    EXPECT_EQ(ours, expected);
  }
}

// The law's name of a day, or nothing when the day is no holiday.
std::optional<std::u16string_view> NameOn(std::int32_t year, std::int32_t month, std::int32_t day,
                                          ItemSet items = AllItems) {
  // The view is handed out of the loop by itself, so a LawDay's name must point at text that
  // outlives the list it was found in.
  for (const LawDay& holiday : HolidaysOfYear(year, items)) {
    if (holiday.month == month && holiday.day == day) return holiday.name;
  }
  return std::nullopt;
}

// The reason is printed together with the date, so rows may share the same wording. An empty name
// demands that the day be absent from the year, not that it be present without a name.
struct DayCase {
  const char* why;
  std::int32_t year;
  std::int32_t month;
  std::int32_t day;
  std::u16string_view name;  // empty: no holiday
};

// Each change of the law on both sides of its date, and the rules for the days of rest.
constexpr DayCase TurningPoints[] = {
    {"nothing before the law of 1948-07-20", 1948, 5, 3, u""},
    {"nothing before the law of 1948-07-20", 1948, 5, 5, u""},
    {"the first holiday of the law", 1948, 9, 23, u"秋分の日"},
    {"the first holiday of the law", 1948, 11, 3, u"文化の日"},
    {"the law's first full year", 1949, 1, 15, u"成人の日"},
    {"the law's first full year", 1949, 3, 21, u"春分の日"},
    {"the law's first full year", 1949, 4, 29, u"天皇誕生日"},
    {"before 敬老の日 and 体育の日", 1965, 9, 15, u""},
    {"before 敬老の日 and 体育の日", 1965, 10, 10, u""},
    {"敬老の日 from 1966", 1966, 9, 15, u"敬老の日"},
    {"体育の日 from 1966", 1966, 10, 10, u"体育の日"},
    {"before 建国記念の日", 1966, 2, 11, u""},
    {"建国記念の日 from 1967", 1967, 2, 11, u"建国記念の日"},
    {"a Sunday holiday before 1973-04-12 gives no Monday", 1973, 2, 12, u""},
    {"the first substitute day", 1973, 4, 30, u"振替休日"},
    {"between two holidays before 1985-12-27", 1982, 5, 4, u""},
    {"between two holidays after 1985-12-27", 1988, 5, 4, u"国民の休日"},
    {"a substitute day is not a day between", 1987, 5, 4, u"振替休日"},
    {"a Sunday between two holidays stays a Sunday", 1986, 5, 4, u""},
    {"天皇誕生日 on 04/29 until 1988", 1988, 4, 29, u"天皇誕生日"},
    {"the 04/29 holiday renamed in 1989", 1989, 4, 29, u"みどりの日"},
    {"天皇誕生日 on 12/23 from 1989", 1988, 12, 23, u""},
    {"天皇誕生日 on 12/23 from 1989", 1989, 12, 23, u"天皇誕生日"},
    {"a one-off day", 1959, 4, 10, u"結婚の儀"},
    {"a one-off day", 1989, 2, 24, u"大喪の礼"},
    {"a one-off day", 1990, 11, 12, u"即位礼正殿の儀"},
    {"a one-off day", 1993, 6, 9, u"結婚の儀"},
    {"before 海の日", 1995, 7, 20, u""},
    {"海の日 from 1996", 1996, 7, 20, u"海の日"},
    {"成人の日 on 01/15 until 1999", 1999, 1, 15, u"成人の日"},
    {"成人の日 on the second Monday from 2000", 2000, 1, 10, u"成人の日"},
    {"成人の日 on the second Monday from 2000", 2000, 1, 15, u""},
    {"体育の日 on 10/10 until 1999, here a Sunday", 1999, 10, 11, u"振替休日"},
    {"体育の日 on the second Monday from 2000", 2000, 10, 9, u"体育の日"},
    {"体育の日 on the second Monday from 2000", 2000, 10, 10, u""},
    {"海の日 on 07/20 until 2002", 2002, 7, 20, u"海の日"},
    {"海の日 on the third Monday from 2003", 2003, 7, 21, u"海の日"},
    {"海の日 on the third Monday from 2003", 2003, 7, 20, u""},
    {"敬老の日 on 09/15 until 2002", 2002, 9, 16, u"振替休日"},
    {"敬老の日 on the third Monday from 2003", 2004, 9, 20, u"敬老の日"},
    {"敬老の日 on the third Monday from 2003", 2004, 9, 15, u""},
    {"05/04 a day between until 2006", 2006, 5, 4, u"国民の休日"},
    {"みどりの日 on 05/04 from 2007", 2007, 5, 4, u"みどりの日"},
    {"昭和の日 from 2007", 2007, 4, 29, u"昭和の日"},
    {"the next day that is no holiday from 2007", 2008, 5, 6, u"振替休日"},
    {"before 山の日", 2015, 8, 11, u""},
    {"山の日 from 2016", 2016, 8, 11, u"山の日"},
    {"two holidays apart by a day", 2009, 9, 22, u"国民の休日"},
    {"two holidays apart by a day", 2015, 9, 22, u"国民の休日"},
    {"the last 12/23", 2018, 12, 23, u"天皇誕生日"},
    {"no 天皇誕生日 in 2019", 2019, 2, 23, u""},
    {"no 天皇誕生日 in 2019", 2019, 12, 23, u""},
    {"the one-off days of 2019", 2019, 5, 1, u"天皇の即位の日"},
    {"the one-off days of 2019", 2019, 10, 22, u"即位礼正殿の儀"},
    {"between 昭和の日 and a one-off day", 2019, 4, 30, u"国民の休日"},
    {"between a one-off day and 憲法記念日", 2019, 5, 2, u"国民の休日"},
    {"the last 体育の日", 2019, 10, 14, u"体育の日"},
    {"天皇誕生日 on 02/23 from 2020, here a Sunday", 2020, 2, 24, u"振替休日"},
    {"moved for 2020", 2020, 7, 23, u"海の日"},
    {"moved for 2020", 2020, 7, 24, u"スポーツの日"},
    {"moved for 2020", 2020, 8, 10, u"山の日"},
    {"moved away in 2020", 2020, 7, 20, u""},
    {"moved away in 2020", 2020, 8, 11, u""},
    {"moved away in 2020", 2020, 10, 12, u""},
    {"moved for 2021", 2021, 7, 22, u"海の日"},
    {"moved for 2021", 2021, 7, 23, u"スポーツの日"},
    {"moved for 2021", 2021, 8, 8, u"山の日"},
    {"the substitute of the moved 山の日", 2021, 8, 9, u"振替休日"},
    {"moved away in 2021", 2021, 7, 19, u""},
    {"moved away in 2021", 2021, 10, 11, u""},
    {"back in 2022", 2022, 7, 18, u"海の日"},
    {"back in 2022", 2022, 8, 11, u"山の日"},
    {"back in 2022", 2022, 10, 10, u"スポーツの日"},
    {"today's law, 2026", 2026, 2, 23, u"天皇誕生日"},
    {"today's law, 2026", 2026, 5, 6, u"振替休日"},
    {"today's law, 2026", 2026, 9, 21, u"敬老の日"},
    {"today's law, 2026", 2026, 9, 22, u"国民の休日"},
    {"today's law, 2026", 2026, 9, 15, u""},
    {"today's law, 2026", 2026, 12, 23, u""},
    {"today's law goes on", 2030, 1, 14, u"成人の日"},
    {"today's law goes on", 2032, 9, 21, u"国民の休日"},
    {"today's law goes on", 2037, 9, 22, u"国民の休日"},
    {"today's law goes on", 2040, 2, 23, u"天皇誕生日"},
    {"today's law goes on", 2100, 7, 19, u"海の日"},
};

// Two rows traced: 4 May 2008 is a Sunday and the 5th is a holiday as well, so the substitute day
// lands on the 6th. 21 September 2009 is the third Monday and the 23rd is the equinox, which makes
// the 22nd a day between two holidays.
TEST(LawCalendar, FollowsEachChangeOfTheLaw) {
  for (const DayCase& c : TurningPoints) {
    SCOPED_TRACE(DateText(c.year, c.month, c.day) + ": " + c.why);
    const auto name = NameOn(c.year, c.month, c.day);
    if (c.name.empty()) {
      EXPECT_FALSE(name.has_value()) << Utf16ToUtf8(name.value_or(u""));
    } else {
      // The placeholder makes a missing day an ordinary mismatch that shows the expected name,
      // instead of a read from an empty optional.
      EXPECT_EQ(Utf16ToUtf8(name.value_or(u"(none)")), Utf16ToUtf8(c.name));
    }
  }
}

// The law's years end at 9999, and a year outside them gives an empty list, not an error.
TEST(LawCalendar, NoYearsOutsideTheLaw) {
  EXPECT_TRUE(HolidaysOfYear(1947, AllItems).empty());
  EXPECT_TRUE(HolidaysOfYear(10000, AllItems).empty());
  EXPECT_FALSE(HolidaysOfYear(9999, AllItems).empty());
}

TEST(LawCalendar, NamedDaysCarryTheirItem) {
  // 2026 suits this test because it has both kinds of rest day, 05/06 and 09/22, and no one-off
  // day. So every other name must lead back to its item through ItemNamed.
  for (const LawDay& day : HolidaysOfYear(2026, AllItems)) {
    SCOPED_TRACE(Utf16ToUtf8(day.name));
    if (day.name == u"振替休日" || day.name == u"国民の休日") {
      EXPECT_FALSE(day.item.has_value());
    } else {
      EXPECT_EQ(day.item, ItemNamed(day.name));
    }
  }
  // The 04/29 holiday of 1989-2006 is the item of 昭和の日 under its earlier name.
  for (const LawDay& day : HolidaysOfYear(1995, AllItems)) {
    if (day.month == 4 && day.day == 29) {
      EXPECT_EQ(day.item, Item::ShowaDay);
    }
  }
  // The loop above would also pass if 1995 had no holiday on 04/29; this makes sure the day is
  // there, under its earlier name.
  EXPECT_EQ(NameOn(1995, 4, 29), u"みどりの日");
}

ItemSet Without(Item item) {
  // The braces make a temporary copy, so AllItems itself is not changed. reset returns a reference
  // to that copy, which is copied into the result before the temporary goes away.
  return ItemSet{AllItems}.reset(ItemIndex(item));
}

TEST(LawCalendar, RestDaysFollowOnlyFromItemsInEffect) {
  // In 2026 the item falls on Monday the 21st and the equinox on the 23rd. With the item off, the
  // 22nd no longer has a holiday before it and loses its rest day too, while the equinox stays.
  const ItemSet noAged = Without(Item::RespectForTheAgedDay);
  EXPECT_FALSE(NameOn(2026, 9, 21, noAged).has_value());
  EXPECT_FALSE(NameOn(2026, 9, 22, noAged).has_value());
  EXPECT_EQ(NameOn(2026, 9, 23, noAged), u"秋分の日");

  // 05/03 of 2026 is a Sunday: its substitute moves up when the days after it are gone.
  EXPECT_FALSE(NameOn(2026, 5, 6, Without(Item::ConstitutionDay)).has_value());
  // With all items in, 05/04 and 05/05 are holidays and push the substitute for Sunday 05/03 to
  // the 6th. Without the 05/04 item the 4th is the next free day. It then also lies between two
  // holidays, and the name shows that the substitute rule wins.
  EXPECT_EQ(NameOn(2026, 5, 4, Without(Item::GreeneryDay)), u"振替休日");
  EXPECT_FALSE(NameOn(2026, 5, 6, Without(Item::GreeneryDay)).has_value());

  // 23 February 2020 is a Sunday, so switching the item off must remove both the holiday and its
  // substitute on the 24th.
  EXPECT_FALSE(NameOn(2020, 2, 23, Without(Item::EmperorsBirthday)).has_value());
  EXPECT_FALSE(NameOn(2020, 2, 24, Without(Item::EmperorsBirthday)).has_value());
  // 体育の日 of 1999 fell on a Sunday; without it there is nothing to substitute.
  EXPECT_FALSE(NameOn(1999, 10, 11, Without(Item::SportsDay)).has_value());
}

TEST(LawCalendar, OneOffDaysAreAlwaysIn) {
  std::vector<std::string> days;
  for (const LawDay& day : HolidaysOfYear(2019, ItemSet{})) {
    days.push_back(DateText(2019, day.month, day.day) + " " + Utf16ToUtf8(day.name));
  }
  // 04/30 and 05/02 are rest days only while their neighbours 04/29 and 05/03 are holidays. With
  // no items in effect they disappear, and just the two one-off days remain.
  EXPECT_EQ(days,
            (std::vector<std::string>{"2019-05-01 天皇の即位の日", "2019-10-22 即位礼正殿の儀"}));
  EXPECT_TRUE(HolidaysOfYear(2026, ItemSet{}).empty());
}

TEST(ItemNamed, KnowsTheSixteenNamesAndTheOldNameOfSportsDay) {
  for (std::size_t i = 0; i < ItemCount; ++i) {
    // The position in LawNationalEntries has to equal the value of the Item, so the table and the
    // enum must be reordered together.
    const std::u16string_view entry = LawNationalEntries[i];
    SCOPED_TRACE(Utf16ToUtf8(entry));
    // The name starts after the asterisk. In an entry without one, npos + 1 wraps to 0 and the
    // whole entry would be looked up.
    EXPECT_EQ(ItemNamed(entry.substr(entry.find(u'*') + 1)), static_cast<Item>(i));
  }
  EXPECT_EQ(ItemNamed(u"体育の日"), Item::SportsDay);
  // The match is exact: a trailing blank or a leading asterisk is not trimmed away. Rest days and
  // one-off days have names but no item.
  for (const std::u16string_view other :
       {u"振替休日", u"国民の休日", u"", u"元日 ", u"*元日", u"結婚の儀"}) {
    EXPECT_FALSE(ItemNamed(other).has_value()) << Utf16ToUtf8(other);
  }
}

// Taking a span lets the same function serve the days kept by a LawYears and a freshly computed
// list.
std::vector<std::string> DayTexts(std::int32_t year, std::span<const LawDay> days) {
  std::vector<std::string> texts;
  for (const LawDay& day : days) {
    texts.push_back(DateText(year, day.month, day.day) + Utf16ToUtf8(day.name));
  }
  return texts;
}

TEST(LawYears, AnswersAgainFromTheSameDaysOfItsItems) {
  LawYears years(AllItems);
  const auto first = years.Of(2026);
  const auto other = years.Of(2027);
  const auto again = years.Of(2026);
  // Equal addresses show that the second request for 2026 was answered from the kept days, and
  // that asking for 2027 in between did not move them. Callers can therefore hold a span while
  // they ask for other years.
  EXPECT_EQ(again.data(), first.data());
  EXPECT_EQ(again.size(), first.size());
  EXPECT_EQ(DayTexts(2026, first), DayTexts(2026, HolidaysOfYear(2026, AllItems)));
  EXPECT_EQ(DayTexts(2027, other), DayTexts(2027, HolidaysOfYear(2027, AllItems)));

  LawYears fewer(Without(Item::MountainDay));
  // 11 August 2026 is a Tuesday and no rest day hangs on it, so dropping the item removes exactly
  // one day.
  EXPECT_EQ(fewer.Of(2026).size(), first.size() - 1);
  EXPECT_TRUE(LawYears{}.Of(2019).size() < first.size());
  EXPECT_TRUE(years.Of(1947).empty());
  EXPECT_TRUE(years.Of(0).empty());
}

// The days handed out before a move stay where they are; the emptied cache computes afresh.
TEST(LawYears, KeepsItsDaysThroughAMove) {
  LawYears years(AllItems);
  const auto before = years.Of(2026);
  const std::vector<std::string> expected = DayTexts(2026, before);
  // The pointer checks below require a move to hand over the stored days without copying them. The
  // source must keep its items as well, because at the end it is asked for 2026 again and has to
  // give the full list.
  LawYears moved(std::move(years));
  EXPECT_EQ(moved.Of(2026).data(), before.data());
  EXPECT_EQ(moved.Items(), AllItems);
  LawYears assigned(ItemSet{});
  // Gives the target its own answer for 2026, an empty one under no items, so the assignment has
  // something stale to replace.
  assigned.Of(2026);
  assigned = std::move(moved);
  EXPECT_EQ(assigned.Of(2026).data(), before.data());
  // Reads through the span taken before both moves, which proves that the days are still intact
  // and not merely at the same address.
  EXPECT_EQ(DayTexts(2026, before), expected);
  // NOLINTNEXTLINE(bugprone-use-after-move): a moved-from cache still answers
  EXPECT_EQ(DayTexts(2026, years.Of(2026)), expected);
}

// The law's days are a function of the year and the items alone: threads asking at once, each
// with a cache of its own, all get the same days.
TEST(LawYears, AnswersAlikeOnThreadsAtOnce) {
  constexpr std::int32_t FirstYear = 2000;
  constexpr std::int32_t Years = 40;
  // Sized before the threads start and not resized while they run. Each thread writes only to its
  // own element, so no lock is needed.
  std::vector<std::vector<std::string>> seen(8);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < seen.size(); ++t) {
    // The index is captured by value because the loop goes on changing it while the threads run.
    threads.emplace_back([&seen, t] {
      LawYears years(AllItems);
      for (std::int32_t year = FirstYear; year < FirstYear + Years; ++year) {
        for (const std::string& text : DayTexts(year, years.Of(year))) seen[t].push_back(text);
      }
    });
  }
  // All threads must be joined before the results are read; joining is also what makes their
  // writes visible here.
  for (std::thread& thread : threads) thread.join();
  for (std::size_t t = 1; t < seen.size(); ++t) EXPECT_EQ(seen[t], seen[0]);
  // Eight empty lists would be equal too. The 40 years must therefore give more than 600 days, an
  // average above 15 a year.
  EXPECT_GT(seen[0].size(), static_cast<std::size_t>(Years * 15));
}

}  // namespace
}  // namespace calsheet::law
