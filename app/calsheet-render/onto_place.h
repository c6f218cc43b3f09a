#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "app/calsheet-render/options.h"
#include "render/rgb_image.h"

namespace calsheet::render_tool {

// The --onto picture of a run, and where the sheet or page goes on it.
struct OntoPicture {
  RgbImage picture;
  std::int32_t left = 0;
  std::int32_t top = 0;
};

struct PixelSize {
  std::int64_t width = 0;
  std::int64_t height = 0;
};

// The top-left pixel of a drawing of `drawing` on a picture of `picture` at `place`, or why it
// does not lie wholly within the picture there: both sizes, `what` ("sheet" or "page") and the
// picture named by `path`.
std::variant<std::array<std::int32_t, 2>, std::string> PlaceOnto(const OntoPlace& place,
                                                                 PixelSize picture,
                                                                 PixelSize drawing,
                                                                 std::string_view what,
                                                                 std::string_view path);

}  // namespace calsheet::render_tool
