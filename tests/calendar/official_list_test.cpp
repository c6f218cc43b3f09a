#include "calendar/official_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "calendar/holiday_fields.h"
#include "calendar/holiday_listing.h"
#include "calendar/holiday_memory.h"
#include "calendar/holiday_resolution.h"
#include "calendar/national_table.h"
#include "calendar/text_encoding.h"

namespace calsheet::law {
namespace {

// Moves 山の日 and スポーツの日, adds a day of rest, lists 文化の日 twice, covers 2026 and 2028.
constexpr std::string_view SmallList =
    "国民の祝日・休日月日,国民の祝日・休日名称\r\n"
    "2026/1/1,元日\r\n"
    "2026/7/24,スポーツの日\r\n"
    "2026/8/10,山の日\r\n"
    "2026/8/11,休日\r\n"
    "2026/11/3,文化の日\r\n"
    "2026/11/3,記念の日\r\n"
    "\r\n"
    "2028/1/1,元日\r\n";

std::shared_ptr<const OfficialList> ListOf(std::string_view bytes) {
  auto read = ReadOfficialList(bytes);
  EXPECT_TRUE(std::holds_alternative<OfficialListRead>(read));
  if (!std::holds_alternative<OfficialListRead>(read)) return nullptr;
  return std::get<OfficialListRead>(read).list;
}

// "2026-08-10 山の日 N A" a day: date, names joined, national and announced.
std::vector<std::string> Listing(const std::vector<HolidayEntry>& entries, NationalTable table,
                                 std::int32_t first, std::int32_t last,
                                 std::shared_ptr<const OfficialList> list,
                                 HolidayNames names = HolidayNames::Law) {
  std::vector<std::string> days;
  ForEachListedHoliday(
      entries, table, first, last,
      [&](const ListedHoliday& day) {
        char date[16];
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", day.year, day.month, day.day);
        std::string line = date;
        for (const std::u16string& name : day.names) line += " " + Utf16ToUtf8(name);
        line += day.national ? " N" : " -";
        line += day.announced ? "A" : "-";
        days.push_back(line);
        return true;
      },
      names, std::move(list));
  return days;
}

std::vector<HolidayEntry> LawEntries() {
  return SortedNationalEntries(NationalTable::Law);
}

TEST(OfficialList, ACoveredYearHasExactlyTheListsDaysUnderTheListsNames) {
  const auto list = ListOf(SmallList);
  const std::vector<std::string> expected2026{
      "2026-01-01 元日 NA", "2026-07-24 スポーツの日 NA",      "2026-08-10 山の日 NA",
      "2026-08-11 休日 NA", "2026-11-03 文化の日 記念の日 NA",
  };
  for (const HolidayNames names : {HolidayNames::Law, HolidayNames::Official}) {
    EXPECT_EQ(Listing(LawEntries(), NationalTable::Law, 2026, 2026, list, names), expected2026);
  }
  EXPECT_EQ(Listing(LawEntries(), NationalTable::Law, 2028, 2028, list),
            std::vector<std::string>{"2028-01-01 元日 NA"});
  // The year between follows the law, as without the list.
  EXPECT_EQ(Listing(LawEntries(), NationalTable::Law, 2027, 2027, list),
            Listing(LawEntries(), NationalTable::Law, 2027, 2027, nullptr));
}

TEST(OfficialList, TheSheetsMarkTheListsDays) {
  const auto list = ListOf(SmallList);
  const auto marked = [&](std::shared_ptr<const OfficialList> with, const char16_t* month) {
    HolidayMemory memory;
    const HolidayFlags flags =
        ResolveHolidays(ReadHolidayFields(LawEntries(), NationalTable::Law, std::move(with)),
                        memory, u"2026", month);
    std::vector<int> days;
    for (int day = 1; day < 32; ++day) {
      if (flags[static_cast<std::size_t>(day)]) days.push_back(day);
    }
    return days;
  };
  EXPECT_EQ(marked(list, u"08"), (std::vector<int>{10, 11}));
  EXPECT_EQ(marked(nullptr, u"08"), (std::vector<int>{11}));
  EXPECT_EQ(marked(list, u"10"), (std::vector<int>{}));  // スポーツの日 moved away
  EXPECT_EQ(marked(nullptr, u"10"), (std::vector<int>{12}));
}

TEST(OfficialList, ADeletedHolidaySwitchesOffItsListedDayButNotTheDaysOfRest) {
  const auto list = ListOf(SmallList);
  std::vector<HolidayEntry> entries = LawEntries();
  std::erase(entries, u"08/11 *山の日");
  std::erase(entries, u"10/2MO*スポーツの日");  // its earlier and its double name too
  entries.push_back(u"08/20  own day");
  EXPECT_EQ(Listing(entries, NationalTable::Law, 2026, 2026, list),
            (std::vector<std::string>{"2026-01-01 元日 NA", "2026-08-11 休日 NA",
                                      "2026-08-20 own day --", "2026-11-03 文化の日 記念の日 NA"}));
  const auto renamed = ListOf("2019/10/14,体育の日（スポーツの日）\n2019/10/15,体育の日\n");
  EXPECT_EQ(Listing(entries, NationalTable::Law, 2019, 2019, renamed),
            std::vector<std::string>{"2019-08-20 own day --"});
}

TEST(OfficialList, AnnouncedDaysAreThoseOfCoveredAndCheckedYears) {
  const auto list = ListOf(SmallList);
  const auto flagsOf = [](const std::vector<std::string>& days) {
    std::vector<std::string> flags;
    for (const std::string& day : days)
      flags.push_back(day.substr(0, 10) + day.substr(day.size() - 3));
    return flags;
  };
  // 2027 is not listed but checked; 2029 is neither, so its days are worked out.
  const std::vector<std::string> law =
      flagsOf(Listing(LawEntries(), NationalTable::Law, 2027, 2029, list));
  EXPECT_TRUE(std::ranges::all_of(law, [](const std::string& d) {
    return d.starts_with("2029") ? d.ends_with(" N-") : d.ends_with(" NA");
  }));
  EXPECT_TRUE(std::ranges::any_of(law, [](const std::string& d) { return d.starts_with("2029"); }));
  const auto table =
      flagsOf(Listing(SortedNationalEntries(), NationalTable::Table, 2026, 2026, nullptr));
  ASSERT_FALSE(table.empty());
  EXPECT_TRUE(std::ranges::all_of(table, [](const std::string& d) { return d.ends_with(" N-"); }));
  // A day only an entry marks is not announced; the list's days of no holiday of the law are,
  // with no entry of the law at all.
  EXPECT_EQ(Listing({u"05/01  own"}, NationalTable::Law, 2026, 2026, list),
            (std::vector<std::string>{"2026-05-01 own --", "2026-08-11 休日 NA",
                                      "2026-11-03 記念の日 NA"}));
}

struct ReadCase {
  const char* why;
  std::string bytes;
  std::vector<std::string> days;  // of 2026
  std::vector<std::size_t> findingLines;
};

TEST(OfficialList, ReadsThePublishedAndTheResavedForms) {
  // The header and 元日 in CP932.
  const std::string cp932 =
      "\x8D\x91\x96\xAF\x82\xCC\x8F\x6A\x93\xFA\x81\x45\x8B\x78\x93\xFA\x8C\x8E\x93\xFA\x2C\x8D\x91"
      "\x96\xAF\x82\xCC\x8F\x6A\x93\xFA\x81\x45\x8B\x78\x93\xFA\x96\xBC\x8F\xCC\r\n"
      "2026/1/1,\x8C\xB3\x93\xFA\r\n";
  const ReadCase cases[] = {
      {"CP932 with its header and CRLF", cp932, {"2026-01-01 元日 NA"}, {}},
      {"UTF-8 with a byte-order mark",
       "\xEF\xBB\xBF"
       "2026/1/1,元日\n",
       {"2026-01-01 元日 NA"},
       {}},
      {"the header skipped as the first line only",
       "国民の祝日・休日月日,国民の祝日・休日名称\n2026/01/"
       "01,元日\n国民の祝日・休日月日,国民の祝日・休日名称\n",
       {"2026-01-01 元日 NA"},
       {3}},
      {"bad lines named, the rest used",
       "2026/2/30,no day\n99/1/1,too early\n2026/5/5,\n2026-05-05,dashes\nplain\n "
       "\t\n2026/5/5,こどもの日\n"
       "10000/1/1,too late\n2026/5/5/5,four\n",
       {"2026-05-05 こどもの日 NA"},
       {1, 2, 3, 4, 5, 8, 9}},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.why);
    auto read = ReadOfficialList(c.bytes);
    ASSERT_TRUE(std::holds_alternative<OfficialListRead>(read));
    const OfficialListRead& list = std::get<OfficialListRead>(read);
    std::vector<std::size_t> lines;
    for (const OfficialListFinding& finding : list.findings) lines.push_back(finding.line);
    EXPECT_EQ(lines, c.findingLines);
    EXPECT_EQ(Listing(LawEntries(), NationalTable::Law, 2026, 2026, list.list), c.days);
  }
}

TEST(OfficialList, AFileWithoutAValidLineIsRefusedWithItsFindings) {
  for (const std::string& bytes :
       {std::string("国民の祝日・休日月日,国民の祝日・休日名称\r\n"),
        std::string("2026/2/30,x\nnone\n"), std::string("\xEF\xBB\xBF\x81"), std::string("")}) {
    SCOPED_TRACE(bytes);
    auto read = ReadOfficialList(bytes);
    ASSERT_TRUE(std::holds_alternative<OfficialListProblem>(read));
  }
  auto read = ReadOfficialList("2026/2/30,x\nnone\n");
  EXPECT_EQ(std::get<OfficialListProblem>(read).findings.size(), 2u);
}

TEST(OfficialList, IsToldFromAHolidaysFile) {
  struct Case {
    std::string bytes;
    bool list;
  };
  const Case cases[] = {
      {"国民の祝日・休日月日,国民の祝日・休日名称\r\nnothing valid\r\n", true},
      {"2026/1/1,元日\n\n2026/2/11,建国記念の日\n", true},
      {"\x8C\xB3\x93\xFA\r\n", false},  // CP932 text of no such line
      {"01/01 *元日\n", false},
      {"2026/1/1,元日\n01/01 *元日\n", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(LooksLikeOfficialList(c.bytes), c.list);
  }
}

TEST(OfficialList, NamesItsYearsInRuns) {
  EXPECT_EQ(ListOf(SmallList)->YearsText(), u"2026, 2028");
  EXPECT_EQ(ListOf("2019/1/1,元日\n2021/1/1,元日\n2020/1/1,元日\n")->YearsText(), u"2019–2021");
}

}  // namespace
}  // namespace calsheet::law
