/*
 * Turns a place, given either as a pixel or as a corner with a margin, into the top-left pixel of
 * a drawing. Both kinds end as the same pair of 64-bit coordinates and pass one check against the
 * picture; the words for the place are kept alongside for the message of a failure.
 */
#include "app/calsheet-render/onto_place.h"

#include "calendar/quoted.h"

namespace calsheet::render_tool {
namespace {

std::string CornerName(Corner corner) {
  switch (corner) {
    case Corner::TopLeft:
      return "top-left";
    case Corner::TopRight:
      return "top-right";
    case Corner::BottomLeft:
      return "bottom-left";
    case Corner::BottomRight:
      return "bottom-right";
  }
  return {};
}

std::string SizeText(PixelSize size) {
  return std::to_string(size.width) + " x " + std::to_string(size.height) + " pixels";
}

}  // namespace

std::variant<std::array<std::int32_t, 2>, std::string> PlaceOnto(const OntoPlace& place,
                                                                 PixelSize picture,
                                                                 PixelSize drawing,
                                                                 std::string_view what,
                                                                 std::string_view path) {
  std::int64_t left = place.x;
  std::int64_t top = place.y;
  std::string at = std::to_string(place.x) + "," + std::to_string(place.y);
  if (place.corner) {
    const Corner corner = *place.corner;
    const bool right = corner == Corner::TopRight || corner == Corner::BottomRight;
    const bool bottom = corner == Corner::BottomLeft || corner == Corner::BottomRight;
    // A drawing too large for the picture gives a negative number here, which the check below
    // catches: 100 - 16 - 101 = -17 for a 101 wide sheet on a 100 wide picture.
    left = right ? picture.width - place.margin - drawing.width : place.margin;
    top = bottom ? picture.height - place.margin - drawing.height : place.margin;
    at = CornerName(corner) + " with a margin of " + std::to_string(place.margin);
  }
  // Touching the edge is allowed: left 99 and a width of 101 fit a picture 200 wide.
  if (left >= 0 && top >= 0 && left + drawing.width <= picture.width &&
      top + drawing.height <= picture.height) {
    return std::array{static_cast<std::int32_t>(left), static_cast<std::int32_t>(top)};
  }
  return "a " + std::string(what) + " of " + SizeText(drawing) + " does not fit onto " +
         Quoted(path) + " (" + SizeText(picture) + ") at " + at;
}

}  // namespace calsheet::render_tool
