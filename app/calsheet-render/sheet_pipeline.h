#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/calsheet-render/onto_place.h"
#include "app/calsheet-render/options.h"
#include "app/calsheet-render/run_outcome.h"
#include "calendar/holiday_fields.h"
#include "calendar/month_texts.h"
#include "image/sheet_encoding.h"
#include "render/drawing_memory.h"
#include "render/rgb_image.h"

namespace calsheet::render_tool {

struct SheetBatch {
  const SheetRequest& request;
  const HolidayFields& holidays;
  DrawingMemory& memory;  // the run's: the sheets are drawn one at a time, in order
  const BackgroundPicture& background;
  MonthTexts first;  // stepped as Exec&Inc steps the boxes
  std::size_t count;
  SheetEncoding encoding;
  const OntoPicture* onto = nullptr;  // what every file is drawn onto, with --onto
};

// What a sheet's file is to be: valid only during the call that receives it.
struct EncodedSheet {
  std::string_view target;
  std::span<const std::uint8_t> bytes;
};

// A one-line message when the sheet could not be taken.
using TakeSheet = std::function<std::optional<std::string>(const EncodedSheet&)>;

// Hands every sheet of the batch to `take`, in sheet order and on the calling thread, while a
// fixed pool of workers draws and encodes the sheets after it. Stops at the first failure of
// either side and returns it.
RunOutcome ForEachEncodedSheet(const SheetBatch& batch, const TakeSheet& take);

}  // namespace calsheet::render_tool
