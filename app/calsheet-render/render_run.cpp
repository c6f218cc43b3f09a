#include "app/calsheet-render/render_run.h"

#include <fcntl.h>
#include <unistd.h>

#include "app/calsheet-render/file_format.h"
#include "app/calsheet-render/onto_place.h"
#include "app/calsheet-render/run_entries.h"
#include "app/calsheet-render/run_plan.h"
#include "app/calsheet-render/sheet_files.h"
#include "app/calsheet-render/sheet_pipeline.h"
#include "calendar/holiday_fields.h"
#include "calendar/quoted.h"
#include "image/background_from_image.h"
#include "image/picture_reader.h"
#include "image/sheet_encoding.h"

namespace calsheet::render_tool {
namespace {

// libpng prints its errors on stderr itself, past Qt's log; while a picture is decoded they go
// nowhere, so that a failure shows as the tool's one line.
class QuietStandardError {
 public:
  QuietStandardError() : saved_(::dup(STDERR_FILENO)) {
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && nowhere >= 0) ::dup2(nowhere, STDERR_FILENO);
    if (nowhere >= 0) ::close(nowhere);
  }
  ~QuietStandardError() {
    if (saved_ < 0) return;
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_;
};

ImageFile ReadBackground(const std::string& path) {
  const QuietStandardError quiet;
  return ReadImageFile(path, QSize(SheetCanvas::Width, SheetCanvas::Height));
}

// The --onto picture, laid over white where it is transparent, and the place of the drawing.
std::variant<OntoPicture, std::string> ReadOnto(const SheetRequest& request) {
  const std::string& path = *request.ontoPath;
  RgbImage picture;
  {
    const QuietStandardError quiet;
    const ImageFile file = ReadWholeImageFile(path, MaxPageSide);
    if (file.image.isNull()) {
      return "cannot use picture " + Quoted(path) + ": " + file.error.toStdString();
    }
    picture = RgbPictureOf(file.image, White);
  }
  const PageLayout layout = request.pages.value_or(PageLayout{});
  const PixelSize drawing{std::int64_t{layout.Width()} * request.scale,
                          std::int64_t{layout.Height()} * request.scale};
  auto placed = PlaceOnto(request.place, {picture.width, picture.height}, drawing,
                          request.pages ? "page" : "sheet", path);
  if (auto* problem = std::get_if<std::string>(&placed)) return std::move(*problem);
  const auto [left, top] = std::get<0>(placed);
  return OntoPicture{std::move(picture), left, top};
}

}  // namespace

RunOutcome RenderSheets(const SheetRequest& request, Date today) {
  auto entries = RunEntries(request.holidaysPath, request.national, request.officialListPath);
  if (auto* problem = std::get_if<HolidaysProblem>(&entries)) {
    return {ExitBadInput, problem->message};
  }
  // Read once for the whole run.
  RunHolidays& given = std::get<RunHolidays>(entries);
  const HolidayFields holidays =
      ReadHolidayFields(given.entries, request.national, std::move(given.officialList));

  BackgroundPicture background;
  if (request.backgroundPath) {
    const ImageFile file = ReadBackground(*request.backgroundPath);
    if (file.image.isNull()) {
      return {ExitBadInput, "cannot use background " + Quoted(*request.backgroundPath) + ": " +
                                file.error.toStdString()};
    }
    background = BackgroundFromImage(file.image, request.backgroundColour);
  }

  std::optional<OntoPicture> onto;
  if (request.ontoPath) {
    auto read = ReadOnto(request);
    if (auto* problem = std::get_if<std::string>(&read)) return {ExitBadInput, std::move(*problem)};
    onto = std::move(std::get<OntoPicture>(read));
  }

  const MonthTexts todays = MonthTextsOf(today);
  const MonthTexts first{request.yearText.value_or(todays.year),
                         request.monthText.value_or(todays.month)};
  const auto count = static_cast<std::size_t>(request.count);
  if (const auto bad = FirstMonthWithoutFirstDay(first, request.count)) {
    std::string message = NoMonthMessage(bad->texts);
    if (count > 1) {
      message += " (sheet " + std::to_string(bad->sheet + 1) + " of " + std::to_string(count) + ")";
    }
    return {ExitBadInput, message};
  }

  const std::size_t fileCount = request.FileCount();
  StagedFiles files;
  files.Reserve(fileCount);
  // A folder that every sheet goes to is checked before the first is drawn.
  if (const auto folder = request.output.FixedFolder()) {
    if (auto failure = files.CheckFolder(*folder)) {
      return {ExitWriteFailed, std::move(*failure)};
    }
  }

  DrawingMemory memory;
  const SheetBatch batch{request, holidays,
                         memory,  background,
                         first,   count,
                         EncodingOf(request.format), onto ? &*onto : nullptr};
  const RunOutcome drawn = ForEachEncodedSheet(batch, [&files](const EncodedSheet& sheet) {
    return files.Stage(sheet.target, sheet.bytes);
  });
  if (drawn.exitStatus != ExitWritten) return drawn;

  if (auto failure = files.Commit()) {
    if (files.CommittedCount() > 0) {
      *failure += " (" + std::to_string(files.CommittedCount()) + " of " +
                  std::to_string(fileCount) + " files were written)";
    }
    return {ExitWriteFailed, *failure};
  }
  return {};
}

}  // namespace calsheet::render_tool
