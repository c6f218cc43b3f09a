#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/holiday_entry.h"
#include "calendar/national_table.h"
#include "render/rgb.h"
#include "render/rgb_image.h"

namespace calsheet::e2e {

// The window background colour of the toolkit's default palette, which is what the window gets
// on a display without desktop settings. Needs the application object that main creates.
Rgb ToolkitWindowColour();

std::vector<HolidayEntry> NationalEntries();

// A picture in which every pixel differs from its neighbours, so that a shift or a scaling of
// the pasted background shows.
RgbImage GradientPicture(std::int32_t width, std::int32_t height);
void SavePng(const RgbImage& picture, const std::filesystem::path& file);
std::optional<RgbImage> Decoded(const std::string& bytes, const char* format);

// What the canvas holds after a reset to the background, and after a drawing on top of it,
// computed without the window.
RgbImage BareBackground(Rgb colour, const BackgroundPicture& picture);
RgbImage ExpectedSheet(Rgb colour, const BackgroundPicture& picture, std::u16string_view year,
                       std::u16string_view month, std::span<const HolidayEntry> entries,
                       NationalTable national = NationalTable::Table);

// Same size and every pixel equal; otherwise says how many differ and where the first do.
::testing::AssertionResult SamePicture(const RgbImage& actual, const RgbImage& expected);

}  // namespace calsheet::e2e
