#pragma once

#include <cstdint>
#include <string_view>

#include "render/sheet_page.h"

// A sheet's year and month ("2027/01") written on a page in the empty band under the sheet's
// grid, so that the sheets of a page are told apart. Only the page is written: a sheet drawn alone
// keeps its band empty.
namespace calsheet {

// The top-left pixel, on the sheet, of the label's first glyph box; the boxes touch.
inline constexpr std::int32_t LabelLeft = 30;
inline constexpr std::int32_t LabelTop = 84;

// Writes `label` in black over the band of the page's sheet `cell`, on a white halo when `halo`
// (all of the halo before any ink, as a day number's). The glyphs are the labels' own: the digit
// font's digits and a slash; a character without one keeps its place empty.
void DrawPageLabel(SheetPage& page, std::int32_t cell, std::u16string_view label, bool halo);

}  // namespace calsheet
