#include "calendar/official_list.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <tuple>

#include "calendar/date_service.h"
#include "calendar/quoted.h"
#include "calendar/text_encoding.h"

namespace calsheet::law {
namespace {

constexpr std::u16string_view RenamedSportsDay = u"体育の日（スポーツの日）";

std::optional<std::u16string> DecodedText(std::string_view bytes) {
  const bool marked = bytes.starts_with("\xEF\xBB\xBF");
  if (marked) bytes.remove_prefix(3);
  std::u16string text = Utf8ToUtf16(bytes);
  // The conversion replaces what is not UTF-8, so text that comes back unchanged was UTF-8.
  if (Utf16ToUtf8(text) == bytes) return text;
  if (marked) return std::nullopt;
  return Cp932ToUtf16(bytes);
}

std::vector<std::u16string_view> LinesOf(std::u16string_view text) {
  std::vector<std::u16string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(u'\n', start);
    if (end == std::u16string_view::npos) end = text.size();
    std::u16string_view line = text.substr(start, end - start);
    if (line.ends_with(u'\r')) line.remove_suffix(1);
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

bool IsBlank(std::u16string_view line) {
  return std::ranges::all_of(line, [](char16_t unit) { return unit == u' ' || unit == u'\t'; });
}

bool AllDigits(std::u16string_view text) {
  return !text.empty() && text.size() <= 5 &&
         std::ranges::all_of(text, [](char16_t unit) { return unit >= u'0' && unit <= u'9'; });
}

// A line as a day, or why it is none.
std::variant<OfficialListDay, std::string> DayOfLine(std::u16string_view line) {
  const std::size_t comma = line.find(u',');
  const std::u16string_view date = line.substr(0, comma);
  const std::size_t first = date.find(u'/');
  const std::size_t second = first == date.npos ? date.npos : date.find(u'/', first + 1);
  if (comma == line.npos || second == date.npos || date.find(u'/', second + 1) != date.npos ||
      !AllDigits(date.substr(0, first)) || !AllDigits(date.substr(first + 1, second - first - 1)) ||
      !AllDigits(date.substr(second + 1))) {
    return std::string("not a line of the form Y/M/D,NAME");
  }
  const DateValue value = TryDateValue(date);
  if (value.failed) {
    return "no day " + Utf16ToUtf8(date) + " in the years " + std::to_string(FirstYear) + "-" +
           std::to_string(LastYear);
  }
  const std::u16string_view name = line.substr(comma + 1);
  if (IsBlank(name)) return "no name for " + Utf16ToUtf8(date);
  return OfficialListDay{YearOf(value.date), MonthOf(value.date), DayOf(value.date),
                         std::u16string(name)};
}

// The whole file, or why it cannot be had. The list is some tens of kilobytes; more than this is
// no such list.
constexpr std::size_t MaxListBytes = std::size_t{16} << 20;

std::optional<std::string> FileBytes(const std::string& path, std::string& why) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) {
    why = std::strerror(errno);
    return std::nullopt;
  }
  std::string bytes;
  char buffer[16384];
  for (;;) {
    const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 || bytes.size() + static_cast<std::size_t>(got) > MaxListBytes) {
      why = got < 0 ? std::strerror(errno) : "larger than 16 MiB";
      ::close(descriptor);
      return std::nullopt;
    }
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(descriptor);
  return bytes;
}

std::optional<Item> ItemOfListedName(std::u16string_view name) {
  if (name == RenamedSportsDay) return Item::SportsDay;
  return ItemNamed(name);
}

}  // namespace

OfficialList::OfficialList(std::vector<OfficialListDay> days) {
  std::ranges::stable_sort(days, [](const OfficialListDay& a, const OfficialListDay& b) {
    return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
  });
  names_.reserve(days.size());
  for (OfficialListDay& day : days) names_.push_back(std::move(day.name));
  for (std::size_t i = 0; i < days.size(); ++i) {
    years_[days[i].year].push_back({static_cast<std::int8_t>(days[i].month),
                                    static_cast<std::int8_t>(days[i].day), names_[i],
                                    ItemOfListedName(names_[i]), DaySource::Published});
  }
}

std::span<const LawDay> OfficialList::DaysOf(std::int32_t year) const {
  const auto found = years_.find(year);
  if (found == years_.end()) return {};
  return found->second;
}

std::u16string OfficialList::YearsText() const {
  std::u16string text;
  for (auto run = years_.begin(); run != years_.end();) {
    auto last = run;
    while (std::next(last) != years_.end() && std::next(last)->first == last->first + 1) ++last;
    if (!text.empty()) text += u", ";
    text += Utf8ToUtf16(std::to_string(run->first));
    if (last != run) text += u"–" + Utf8ToUtf16(std::to_string(last->first));
    run = std::next(last);
  }
  return text;
}

std::variant<OfficialListRead, OfficialListProblem> ReadOfficialList(std::string_view bytes) {
  const std::optional<std::u16string> text = DecodedText(bytes);
  if (!text) return OfficialListProblem{"is neither UTF-8 nor CP932 (Shift_JIS) text"};
  const std::vector<std::u16string_view> lines = LinesOf(*text);
  std::vector<OfficialListDay> days;
  std::vector<OfficialListFinding> findings;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (IsBlank(lines[i]) || (i == 0 && lines[i] == OfficialListHeader)) continue;
    auto day = DayOfLine(lines[i]);
    if (auto* why = std::get_if<std::string>(&day)) {
      findings.push_back({i + 1, std::move(*why)});
    } else {
      days.push_back(std::move(std::get<OfficialListDay>(day)));
    }
  }
  if (days.empty()) {
    return OfficialListProblem{"holds no line of the form Y/M/D,NAME", std::move(findings)};
  }
  return OfficialListRead{std::make_shared<const OfficialList>(std::move(days)),
                          std::move(findings)};
}

std::variant<OfficialListRead, OfficialListProblem> ReadOfficialListFile(const std::string& path) {
  std::string why;
  const std::optional<std::string> bytes = FileBytes(path, why);
  if (!bytes) return OfficialListProblem{"cannot read official list " + Quoted(path) + ": " + why};
  auto read = ReadOfficialList(*bytes);
  if (auto* problem = std::get_if<OfficialListProblem>(&read)) {
    problem->message = "official list " + Quoted(path) + " " + problem->message;
  }
  return read;
}

bool LooksLikeOfficialList(std::string_view bytes) {
  const std::optional<std::u16string> text = DecodedText(bytes);
  if (!text) return false;
  const std::vector<std::u16string_view> lines = LinesOf(*text);
  if (!lines.empty() && lines.front() == OfficialListHeader) return true;
  bool someDay = false;
  for (const std::u16string_view line : lines) {
    if (IsBlank(line)) continue;
    if (!std::holds_alternative<OfficialListDay>(DayOfLine(line))) return false;
    someDay = true;
  }
  return someDay;
}

}  // namespace calsheet::law
