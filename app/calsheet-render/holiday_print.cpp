/*
 * Turns one listing request into text on an output. The source of the listing is filled in first,
 * then the entries are read, and only then does a writer made for the format supply the opening, a
 * record for each day and the closing. Bad input is therefore reported before a single byte is
 * written.
 */
#include "app/calsheet-render/holiday_print.h"

#include <chrono>
#include <cstdlib>

#include "app/calsheet-render/run_entries.h"
#include "calendar/holiday_listing.h"

namespace calsheet::render_tool {
namespace {

// The last second that a four-digit year holds: 9999-12-31T23:59:59Z.
constexpr std::int64_t LastStampTime = 253402300799;

// SOURCE_DATE_EPOCH, when set, stands for the time of writing, so that the same listing is the
// same file byte for byte.
std::optional<std::int64_t> StampTime(std::string& problem) {
  const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
  if (epoch == nullptr) {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
  }
  const std::string_view text(epoch);
  std::int64_t seconds = 0;
  for (const char digit : text) {
    // Stopping once the value has passed the limit keeps the multiplication from overflowing: at
    // most 253402300799 * 10 + 9 is formed, well within 64 bits. The loop may end early, so the
    // digit check below goes over the text again.
    if (digit < '0' || digit > '9' || seconds > LastStampTime) break;
    seconds = seconds * 10 + (digit - '0');
  }
  const bool digitsOnly = !text.empty() && text.find_first_not_of("0123456789") == text.npos;
  if (!digitsOnly || seconds > LastStampTime) {
    problem = "bad SOURCE_DATE_EPOCH \"" + std::string(text) +
              "\": expected seconds since 1970 up to the end of 9999";
    return std::nullopt;
  }
  return seconds;
}

}  // namespace

RunOutcome PrintHolidayDays(const PrintHolidays& request, options::StandardOutput& out,
                            const std::string& version) {
  holiday_formats::ListingSource source{request.national, request.first, request.last, version};
  // Only this format looks at the time, so a malformed SOURCE_DATE_EPOCH does not stop a listing
  // in another one.
  if (request.format == holiday_formats::ListingFormat::Ics) {
    std::string problem;
    const std::optional<std::int64_t> stamp = StampTime(problem);
    if (!stamp) return {ExitBadInput, problem};
    source.stampTime = *stamp;
  }
  auto entries = RunEntries(request.holidaysPath, request.national, request.officialListPath);
  if (auto* problem = std::get_if<HolidaysProblem>(&entries)) {
    return {ExitBadInput, problem->message};
  }
  const auto writer = holiday_formats::MakeHolidayWriter(request.format, source);
  RunHolidays& holidays = std::get<RunHolidays>(entries);
  if (out.Write(writer->Begin()) &&
      ForEachListedHoliday(
          holidays.entries, request.national, request.first, request.last,
          [&](const ListedHoliday& day) { return out.Write(writer->Record(day)); }, request.names,
          std::move(holidays.officialList))) {
    out.Write(writer->End());
  }
  return {};
}

}  // namespace calsheet::render_tool
