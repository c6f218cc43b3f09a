#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calendar/law_calendar.h"

// The government's published list of national holidays: `Y/M/D,NAME` a line, after a header.
namespace calsheet::law {

// The header line of the list as published.
inline constexpr std::u16string_view OfficialListHeader =
    u"国民の祝日・休日月日,国民の祝日・休日名称";

struct OfficialListDay {
  std::int32_t year = 0;
  std::int32_t month = 0;
  std::int32_t day = 0;
  std::u16string name;
};

// The days of the list by year. A day listed twice stays twice, in the list's order. Held by a
// shared pointer: the law's days name their days by views into it.
class OfficialList {
 public:
  explicit OfficialList(std::vector<OfficialListDay> days);
  OfficialList(const OfficialList&) = delete;
  OfficialList& operator=(const OfficialList&) = delete;

  // A year with at least one line.
  bool Covers(std::int32_t year) const { return years_.contains(year); }
  // The year's days by date, each with the item its name stands for (体育の日（スポーツの日）
  // for スポーツの日 too) and DaySource::Published.
  std::span<const LawDay> DaysOf(std::int32_t year) const;
  // The years covered, runs of years as FIRST–LAST: "1955–2028", "2019, 2028".
  std::u16string YearsText() const;

 private:
  std::vector<std::u16string> names_;  // never grows after construction
  std::map<std::int32_t, std::vector<LawDay>> years_;
};

// A line that was left out, and why.
struct OfficialListFinding {
  std::size_t line = 0;  // from 1
  std::string message;   // UTF-8
};

struct OfficialListRead {
  std::shared_ptr<const OfficialList> list;
  std::vector<OfficialListFinding> findings;
};

struct OfficialListProblem {
  std::string message;  // UTF-8, one line
  std::vector<OfficialListFinding> findings = {};
};

// The list as published (CP932, CRLF) or saved again (UTF-8 with or without a byte-order mark,
// LF): the header line skipped when it is the first, blank lines skipped, every other line that is
// not `Y/M/D,NAME` with a date of years 100..9999 and a name a finding. No valid line at all is
// a problem.
std::variant<OfficialListRead, OfficialListProblem> ReadOfficialList(std::string_view bytes);

// The same from a file, which a problem names. The path is the bytes given.
std::variant<OfficialListRead, OfficialListProblem> ReadOfficialListFile(const std::string& path);

// Whether the bytes are such a list, as a dropped file is told from a holidays file: a text whose
// first line is the header, or whose every line but blank ones is `Y/M/D,NAME`.
bool LooksLikeOfficialList(std::string_view bytes);

}  // namespace calsheet::law
