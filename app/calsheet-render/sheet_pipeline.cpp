#include "app/calsheet-render/sheet_pipeline.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "app/calsheet-render/run_plan.h"
#include "calendar/text_encoding.h"
#include "render/month_sheet.h"

namespace calsheet::render_tool {
namespace {

// Sheets encoded ahead of the calling thread: enough to ride out its pauses, and the same for
// every length of run, so that a long run holds no more than a short one.
constexpr std::size_t RingSize = 32;
// A worker waiting for room is woken once this many slots are free, not for every sheet taken.
constexpr std::size_t WakeBatch = RingSize / 2;
// Writing a file takes the calling thread longer than drawing and encoding a sheet take one
// worker; a second covers a slower machine or a picture of many colours.
constexpr unsigned MaxWorkers = 2;

constexpr std::size_t Nobody = SIZE_MAX;

struct Slot {
  std::string target;
  std::vector<std::uint8_t> bytes;
  std::optional<RunOutcome> failure;
};

// A worker's canvas and encoder, kept from sheet to sheet.
struct Workbench {
  explicit Workbench(const SheetBatch& batch)
      : canvas(batch.request.backgroundColour), encoder(batch.encoding) {}
  SheetCanvas canvas;
  SheetEncoder encoder;
};

class Pipeline {
 public:
  explicit Pipeline(const SheetBatch& batch) : batch_(batch), texts_(batch.first) {}
  RunOutcome Run(const TakeSheet& take);

 private:
  // Draws and encodes the next sheet into its slot; false when there is none left to draw.
  bool Produce(Workbench& bench);
  void WakeWorker();  // with `handOver_` held
  void Stop();

  const SheetBatch& batch_;

  // Sheets are drawn one after another in sheet order: the equinox module keeps its days from
  // sheet to sheet. Encoding, the larger part, runs in parallel.
  std::mutex drawing_;
  std::size_t nextToDraw_ = 0;
  MonthTexts texts_;  // the boxes of nextToDraw_

  std::mutex handOver_;
  std::condition_variable filled_;
  std::condition_variable freed_;
  std::array<Slot, RingSize> slots_;
  std::array<bool, RingSize> ready_{};
  std::size_t taken_ = 0;         // sheets the calling thread is done with
  std::size_t awaited_ = Nobody;  // the sheet the calling thread sleeps for
  // When the worker waiting for room is to be woken; only the one that holds `drawing_` waits.
  std::size_t wakeWorkerAt_ = Nobody;
  bool stopped_ = false;
};

bool Pipeline::Produce(Workbench& bench) {
  std::size_t index = 0;
  std::optional<std::u16string> caption;
  std::optional<MonthTexts> unformed;
  {
    const std::lock_guard drawing(drawing_);
    if (nextToDraw_ == batch_.count) return false;
    index = nextToDraw_;
    {
      std::unique_lock lock(handOver_);
      while (!stopped_ && index >= taken_ + RingSize) {
        wakeWorkerAt_ = index + WakeBatch - RingSize;  // the waker clears it
        freed_.wait(lock);
      }
      if (stopped_) return false;
    }
    ++nextToDraw_;
    caption = ResetAndDrawSheet(bench.canvas, batch_.background, batch_.request.options,
                                texts_.year, texts_.month, batch_.holidays);
    if (!caption) unformed = texts_;
    if (nextToDraw_ < batch_.count) texts_ = StepMonthTexts(std::move(texts_));
  }

  Slot& slot = slots_[index % RingSize];
  slot.failure.reset();
  if (unformed) {
    slot.failure = RunOutcome{ExitBadInput, NoMonthMessage(*unformed)};
  } else {
    slot.target = Utf16ToUtf8(ExpandOutputPattern(batch_.request.outputPattern, *caption));
    const std::span<const std::uint8_t> bytes = bench.encoder.Encode(bench.canvas);
    if (bytes.empty()) {
      slot.failure = RunOutcome{ExitWriteFailed, "cannot encode \"" + slot.target + "\""};
    }
    slot.bytes.assign(bytes.begin(), bytes.end());
  }

  std::unique_lock lock(handOver_);
  ready_[index % RingSize] = true;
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
      batch_.count < 2 ? 0 : std::min<std::size_t>(batch_.count, std::min(spare, MaxWorkers));
  // A single sheet is drawn and encoded on the calling thread, which has nothing else to do.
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
  for (std::size_t index = 0; index < batch_.count; ++index) {
    if (own) Produce(*own);
    const std::size_t at = index % RingSize;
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
