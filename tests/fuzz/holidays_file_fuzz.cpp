// Any bytes read as a holidays file, with its findings, under both tables: no crash; every
// finding and refusal one line with no raw control character; the entries those the lines give
// (ParseHolidays, as the sheets take them), from the bytes and from a file alike; and the listing
// of a year read back from ics with the DTSTAMP asked for. An input that begins
// "SOURCE_DATE_EPOCH=" takes its first line's digits for it, the rest as the file; any other is
// the file whole, written at 0.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "app/holiday_formats/holiday_writer.h"
#include "calendar/holiday_listing.h"
#include "calendar/holiday_text.h"
#include "calendar/holidays_file.h"
#include "fuzz_input.h"
#include "tests/fuzz/fuzz_checks.h"
#include "tests/fuzz/holiday_formats_read_back.h"

using namespace calsheet;

namespace {

// The last second of 9999, the largest SOURCE_DATE_EPOCH taken.
constexpr std::int64_t LastStampTime = 253402300799;

constexpr std::string_view EpochSetting = "SOURCE_DATE_EPOCH=";

// The stamp time that the input asks for; the bytes left are the file.
std::int64_t StampTime(std::string_view& bytes) {
  if (!bytes.starts_with(EpochSetting)) return 0;
  const std::size_t lineEnd = std::min(bytes.find('\n'), bytes.size());
  const std::string_view digits = bytes.substr(EpochSetting.size(), lineEnd - EpochSetting.size());
  bytes.remove_prefix(std::min(lineEnd + 1, bytes.size()));
  std::int64_t seconds = 0;
  for (const char digit : digits.substr(0, 12)) {
    if (digit < '0' || digit > '9') break;
    seconds = seconds * 10 + (digit - '0');
  }
  return seconds % (LastStampTime + 1);
}

// The bytes as a file of their own: a memory file named through /proc.
std::variant<HolidaysFile, HolidaysProblem> ReadAsFile(std::string_view bytes, NationalTable table,
                                                       std::string& path) {
  const int descriptor = ::memfd_create("holidays", MFD_CLOEXEC);
  fuzz::Check(descriptor >= 0);
  fuzz::Check(::write(descriptor, bytes.data(), bytes.size()) == ssize_t(bytes.size()));
  path = "/proc/self/fd/" + std::to_string(descriptor);
  auto read = ReadHolidaysFile(path, table);
  ::close(descriptor);
  return read;
}

const std::vector<HolidayFinding>& FindingsOf(
    const std::variant<HolidaysFile, HolidaysProblem>& read) {
  if (const auto* file = std::get_if<HolidaysFile>(&read)) return file->findings;
  return std::get<HolidaysProblem>(read).findings;
}

std::vector<std::string> Messages(const std::vector<HolidayFinding>& findings) {
  std::vector<std::string> messages;
  for (const HolidayFinding& finding : findings) {
    messages.push_back(std::to_string(finding.line) + ": " + finding.message);
  }
  return messages;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::int64_t stampTime = StampTime(bytes);

  const auto lines = ParseHolidays(bytes);
  for (const NationalTable table : {NationalTable::Table, NationalTable::Law}) {
    const auto read = ReadHolidays(bytes, table);
    for (const HolidayFinding& finding : FindingsOf(read)) {
      fuzz::Check(fuzz::IsCleanLine(finding.message));
    }
    if (const auto* problem = std::get_if<HolidaysProblem>(&read)) {
      fuzz::Check(fuzz::IsCleanLine(problem->message));
    }
    // Text that neither UTF-8 nor Shift_JIS reads is refused as ParseHolidays refuses it; read
    // text has its lines, read as ParseHolidays read them.
    if (const auto* refused = std::get_if<HolidaysProblem>(&lines)) {
      fuzz::Check(std::get<HolidaysProblem>(read).message == refused->message);
    } else if (const auto* file = std::get_if<HolidaysFile>(&read)) {
      fuzz::Check(file->entries == std::get<HolidayLines>(lines).entries);
      fuzz::Check(file->encoding == std::get<HolidayLines>(lines).encoding);
    }

    // From a file: the same entries and findings, and a refusal that names the file.
    std::string path;
    const auto fromFile = ReadAsFile(bytes, table, path);
    fuzz::Check(fromFile.index() == read.index());
    fuzz::Check(Messages(FindingsOf(fromFile)) == Messages(FindingsOf(read)));
    if (const auto* problem = std::get_if<HolidaysProblem>(&fromFile)) {
      fuzz::Check(problem->message ==
                  "holidays file \"" + path + "\" " + std::get<HolidaysProblem>(read).message);
      continue;
    }
    const HolidaysFile& file = std::get<HolidaysFile>(read);
    fuzz::Check(std::get<HolidaysFile>(fromFile).entries == file.entries);

    const std::int32_t year = 1996 + static_cast<std::int32_t>(size % 40);
    std::vector<ListedHoliday> days;
    ForEachListedHoliday(file.entries, table, year, year, [&](const ListedHoliday& day) {
      days.push_back(day);
      return true;
    });
    const holiday_formats::ListingSource source{table, year, year, "0", stampTime};
    fuzz::Check(fuzz::ReadsBackTheSame(holiday_formats::ListingFormat::Ics, days, source));
  }
  return 0;
}
