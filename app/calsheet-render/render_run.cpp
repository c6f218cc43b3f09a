#include "app/calsheet-render/render_run.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "app/calsheet-render/run_entries.h"
#include "app/calsheet-render/run_plan.h"
#include "app/calsheet-render/sheet_files.h"
#include "calendar/text_encoding.h"
#include "image/background_from_image.h"
#include "image/picture_reader.h"
#include "image/sheet_encoding.h"
#include "render/month_sheet.h"

namespace calsheet::render_tool {
namespace {

// Sheets drawn before they are encoded and staged together; bounds the memory of long runs.
constexpr std::size_t BatchSize = 256;

std::string Quoted(std::u16string_view text) {
  return "\"" + Utf16ToUtf8(text) + "\"";
}

// Runs `task` for 0..count-1 on a few threads; returns the first failure and stops handing out
// further work once one has happened.
std::optional<std::string> ParallelFor(
    std::size_t count, const std::function<std::optional<std::string>(std::size_t)>& task) {
  const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  std::mutex firstFailureMutex;
  std::optional<std::string> firstFailure;
  const auto work = [&] {
    while (!failed) {
      const std::size_t index = next++;
      if (index >= count) break;
      if (auto failure = task(index)) {
        const std::lock_guard lock(firstFailureMutex);
        if (!firstFailure) firstFailure = std::move(failure);
        failed = true;
      }
    }
  };
  std::vector<std::jthread> workers;
  for (std::size_t i = 1; i < std::min(threads, count); ++i) workers.emplace_back(work);
  work();
  workers.clear();  // joins
  return firstFailure;
}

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

ImageFile ReadBackground(const std::u16string& path) {
  const QuietStandardError quiet;
  return ReadImageFile(QString::fromStdU16String(path),
                       QSize(SheetCanvas::Width, SheetCanvas::Height));
}

std::string NoMonthMessage(const MonthTexts& texts) {
  return "year " + Quoted(texts.year) + " and month " + Quoted(texts.month) + " name no month";
}

struct DrawnSheet {
  SheetCanvas canvas;
  std::string path;
};

}  // namespace

RunOutcome RenderSheets(const SheetRequest& request, Date today) {
  auto entries = RunEntries(request.holidaysPath, request.national);
  if (auto* problem = std::get_if<HolidaysProblem>(&entries)) {
    return {ExitBadInput, problem->message};
  }

  BackgroundPicture background;
  if (request.backgroundPath) {
    const ImageFile file = ReadBackground(*request.backgroundPath);
    if (file.image.isNull()) {
      return {ExitBadInput, "cannot use background " + Quoted(*request.backgroundPath) + ": " +
                                file.error.toStdString()};
    }
    background = BackgroundFromImage(file.image, request.backgroundColour);
  }

  const HolidayFields holidays =
      ReadHolidayFields(std::get<std::vector<HolidayEntry>>(entries), request.national);

  const MonthTexts todays = MonthTextsOf(today);
  const MonthTexts first{request.yearText.value_or(todays.year),
                         request.monthText.value_or(todays.month)};
  const std::vector<MonthTexts> months = PlanMonths(first, request.count);
  if (const auto bad = FirstMonthWithoutFirstDay(months)) {
    std::string message = NoMonthMessage(months[*bad]);
    if (months.size() > 1) {
      message +=
          " (sheet " + std::to_string(*bad + 1) + " of " + std::to_string(months.size()) + ")";
    }
    return {ExitBadInput, message};
  }

  const SheetEncoding encoding =
      request.format == FileFormat::Png ? SheetEncoding::FilePng : SheetEncoding::Bmp;
  StagedFiles files(months.size());
  std::vector<DrawnSheet> batch;
  for (std::size_t start = 0; start < months.size(); start += BatchSize) {
    // Drawn one after another: the equinox module keeps its days from sheet to sheet.
    batch.clear();
    for (std::size_t i = start; i < std::min(start + BatchSize, months.size()); ++i) {
      DrawnSheet& sheet = batch.emplace_back(DrawnSheet{SheetCanvas(request.backgroundColour), {}});
      const auto caption = ResetAndDrawSheet(sheet.canvas, background, request.options,
                                             months[i].year, months[i].month, holidays);
      if (!caption) return {ExitBadInput, NoMonthMessage(months[i])};
      sheet.path = Utf16ToUtf8(ExpandOutputPattern(request.outputPattern, *caption));
    }
    // Encoding dominates a run, and sheets encode independently.
    const auto failure =
        ParallelFor(batch.size(), [&](std::size_t k) -> std::optional<std::string> {
          const QByteArray bytes = EncodeSheet(batch[k].canvas, encoding);
          if (bytes.isEmpty()) return "cannot encode \"" + batch[k].path + "\"";
          return files.Stage(start + k, batch[k].path, bytes);
        });
    if (failure) return {ExitWriteFailed, *failure};
  }

  if (auto failure = files.Commit()) {
    if (files.CommittedCount() > 0) {
      *failure += " (" + std::to_string(files.CommittedCount()) + " of " +
                  std::to_string(months.size()) + " files were written)";
    }
    return {ExitWriteFailed, *failure};
  }
  return {};
}

}  // namespace calsheet::render_tool
