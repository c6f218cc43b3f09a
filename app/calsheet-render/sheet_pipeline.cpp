#include "app/calsheet-render/sheet_pipeline.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <variant>
#include <vector>

#include "app/calsheet-render/run_plan.h"
#include "calendar/quoted.h"
#include "render/month_sheet.h"
#include "render/page_labels.h"
#include "render/picture_with_sheet.h"
#include "render/sheet_page.h"

namespace calsheet::render_tool {
namespace {

// Files encoded ahead of the calling thread: enough to ride out its pauses, and the same for
// every length of run, so that a long run holds no more than a short one.
constexpr std::size_t RingSize = 32;
// Large pages get fewer places, so that the files waiting to be written stay within this many
// bytes; two at the least, one written while the next is encoded.
constexpr std::size_t RingBytes = std::size_t{64} << 20;
// Writing a file takes the calling thread longer than drawing and encoding a sheet take one
// worker; a second covers a slower machine or a picture of many colours.
constexpr unsigned MaxWorkers = 2;

constexpr std::size_t Nobody = SIZE_MAX;

struct Slot {
  std::string target;
  std::vector<std::uint8_t> room;  // kept from file to file
  std::span<const std::uint8_t> bytes;
  std::optional<RunOutcome> failure;
};

// The colour the sheets are drawn over: onto a picture, one that tells the pixels they draw.
Rgb DrawnOver(const SheetBatch& batch) {
  return batch.onto ? NotDrawn : batch.request.backgroundColour;
}

// A worker's canvas, page, picture and encoder, kept from file to file.
struct Workbench {
  explicit Workbench(const SheetBatch& batch) : canvas(DrawnOver(batch)), encoder(batch.encoding) {
    if (batch.request.pages) page.emplace(*batch.request.pages, DrawnOver(batch));
    if (batch.onto) picture.emplace(batch.onto->picture);
  }
  SheetCanvas canvas;
  std::optional<SheetPage> page;
  std::optional<PictureWithSheet> picture;
  SheetEncoder encoder;
};

// The most bytes a file of the batch can take: a BMP's, which no PNG of the same pixels
// outgrows by much.
std::size_t LargestFile(const SheetBatch& batch) {
  if (batch.onto) {
    return 3 * static_cast<std::size_t>(batch.onto->picture.width) *
           static_cast<std::size_t>(batch.onto->picture.height);
  }
  const PageLayout layout = batch.request.pages.value_or(PageLayout{});
  const auto scale = static_cast<std::size_t>(batch.request.scale);
  return 3 * static_cast<std::size_t>(layout.Width()) * static_cast<std::size_t>(layout.Height()) *
         scale * scale;
}

class Pipeline {
 public:
  explicit Pipeline(const SheetBatch& batch)
      : batch_(batch),
        files_(batch.request.FileCount()),
        places_(std::clamp<std::size_t>(RingBytes / LargestFile(batch), 2, RingSize)),
        wakeBatch_(places_ / 2),
        texts_(batch.first),
        slots_(places_),
        ready_(places_, false) {}
  RunOutcome Run(const TakeSheet& take);

 private:
  // Draws and encodes the next file into its slot; false when there is none left to draw.
  bool Produce(Workbench& bench);
  // Draws the sheets of the next file; the first one's caption, or the texts of a month that
  // forms no date. With `drawing_` held.
  std::variant<std::u16string, MonthTexts> Draw(Workbench& bench);
  void WakeWorker();  // with `handOver_` held
  void Stop();

  const SheetBatch& batch_;
  const std::size_t files_;
  const std::size_t places_;  // files drawn and not yet taken, at most
  // A worker waiting for room is woken once this many places are free, not for every file taken.
  const std::size_t wakeBatch_;

  // Sheets are drawn one after another in sheet order: the run's memory keeps the equinox days
  // from sheet to sheet. Encoding, the larger part, runs in parallel.
  std::mutex drawing_;
  std::size_t nextToDraw_ = 0;  // a file
  MonthTexts texts_;            // the boxes of the next sheet to draw
  std::size_t sheetsDrawn_ = 0;

  std::mutex handOver_;
  std::condition_variable filled_;
  std::condition_variable freed_;
  std::vector<Slot> slots_;
  std::vector<char> ready_;
  std::size_t taken_ = 0;         // files the calling thread is done with
  std::size_t awaited_ = Nobody;  // the file the calling thread sleeps for
  // When the worker waiting for room is to be woken; only the one that holds `drawing_` waits.
  std::size_t wakeWorkerAt_ = Nobody;
  bool stopped_ = false;
};

std::variant<std::u16string, MonthTexts> Pipeline::Draw(Workbench& bench) {
  const std::size_t sheets =
      bench.page ? static_cast<std::size_t>(batch_.request.pages->SheetsPerPage()) : 1;
  std::u16string firstCaption;
  std::size_t cell = 0;
  for (; cell < sheets && sheetsDrawn_ < batch_.count; ++cell) {
    auto caption = ResetAndDrawSheet(bench.canvas, batch_.background, batch_.request.options,
                                     texts_.year, texts_.month, batch_.holidays, batch_.memory);
    if (!caption) return texts_;
    if (bench.page) {
      bench.page->Lay(static_cast<std::int32_t>(cell), bench.canvas);
      if (batch_.request.LabelsPages()) {
        DrawPageLabel(*bench.page, static_cast<std::int32_t>(cell), *caption,
                      batch_.request.options.OutlineDigits);
      }
    }
    if (cell == 0) firstCaption = std::move(*caption);
    if (++sheetsDrawn_ < batch_.count) texts_ = StepMonthTexts(std::move(texts_));
  }
  if (bench.page) bench.page->ClearFrom(static_cast<std::int32_t>(cell));
  return firstCaption;
}

bool Pipeline::Produce(Workbench& bench) {
  std::size_t index = 0;
  std::variant<std::u16string, MonthTexts> drawn;
  {
    const std::lock_guard drawing(drawing_);
    if (nextToDraw_ == files_) return false;
    index = nextToDraw_;
    {
      std::unique_lock lock(handOver_);
      while (!stopped_ && index >= taken_ + places_) {
        wakeWorkerAt_ = index + wakeBatch_ - places_;  // the waker clears it
        freed_.wait(lock);
      }
      if (stopped_) return false;
    }
    ++nextToDraw_;
    drawn = Draw(bench);
  }

  Slot& slot = slots_[index % places_];
  slot.failure.reset();
  if (const auto* unformed = std::get_if<MonthTexts>(&drawn)) {
    slot.failure = RunOutcome{ExitBadInput, NoMonthMessage(*unformed)};
  } else {
    slot.target = batch_.request.output.Expand(std::get<0>(drawn));
    RgbPixels pixels = bench.page ? bench.page->View() : bench.canvas.View();
    std::int32_t scale = batch_.request.scale;
    if (bench.picture) {
      bench.picture->Lay(pixels, batch_.onto->left, batch_.onto->top, scale);
      pixels = bench.picture->View();
      scale = 1;
    }
    slot.bytes = bench.encoder.Encode(pixels, scale, slot.room);
    if (slot.bytes.empty()) {
      slot.failure = RunOutcome{ExitWriteFailed, "cannot encode " + Quoted(slot.target)};
    }
  }

  std::unique_lock lock(handOver_);
  ready_[index % places_] = true;
  const bool wake = awaited_ == index;
  lock.unlock();
  if (wake) filled_.notify_one();
  return true;
}

void Pipeline::WakeWorker() {
  if (wakeWorkerAt_ == Nobody) return;
  wakeWorkerAt_ = Nobody;
  freed_.notify_one();
}

void Pipeline::Stop() {
  {
    const std::lock_guard lock(handOver_);
    stopped_ = true;
  }
  freed_.notify_all();
}

RunOutcome Pipeline::Run(const TakeSheet& take) {
  const unsigned spare = std::max(std::thread::hardware_concurrency(), 2u) - 1;
  const std::size_t workers =
      files_ < 2 ? 0 : std::min<std::size_t>(files_, std::min(spare, MaxWorkers));
  // A single file is drawn and encoded on the calling thread, which has nothing else to do.
  std::optional<Workbench> own;
  if (workers == 0) own.emplace(batch_);
  std::vector<std::jthread> pool;
  pool.reserve(workers);
  for (std::size_t i = 0; i < workers; ++i) {
    pool.emplace_back([this] {
      Workbench bench(batch_);
      while (Produce(bench)) {
      }
    });
  }

  RunOutcome outcome;
  for (std::size_t index = 0; index < files_; ++index) {
    if (own) Produce(*own);
    const std::size_t at = index % places_;
    {
      std::unique_lock lock(handOver_);
      if (!ready_[at]) {
        // A worker held back by the wake batch might be the one to fill it.
        WakeWorker();
        awaited_ = index;
        filled_.wait(lock, [&] { return ready_[at]; });
        awaited_ = Nobody;
      }
    }
    const Slot& slot = slots_[at];
    if (slot.failure) {
      outcome = *slot.failure;
      break;
    }
    if (auto failure = take({slot.target, slot.bytes})) {
      outcome = {ExitWriteFailed, std::move(*failure)};
      break;
    }
    const std::lock_guard lock(handOver_);
    ready_[at] = false;
    taken_ = index + 1;
    if (taken_ >= wakeWorkerAt_) WakeWorker();
  }
  Stop();
  return outcome;  // the pool joins here, while the slots still stand
}

}  // namespace

RunOutcome ForEachEncodedSheet(const SheetBatch& batch, const TakeSheet& take) {
  Pipeline pipeline(batch);
  return pipeline.Run(take);
}

}  // namespace calsheet::render_tool
