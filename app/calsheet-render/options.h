#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "app/calsheet-render/file_format.h"
#include "app/calsheet-render/output_pattern.h"
#include "app/holiday_formats/holiday_writer.h"
#include "app/options/option_reader.h"
#include "app/options/settings_file.h"
#include "calendar/holiday_listing.h"
#include "calendar/national_table.h"
#include "render/month_sheet.h"
#include "render/rgb.h"
#include "render/sheet_page.h"

namespace calsheet::render_tool {

inline constexpr std::int32_t DefaultGap = 4;
inline constexpr std::int32_t DefaultMargin = 16;

enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };

// Where the sheet or the page goes on the --onto picture, in the picture's pixels: its top-left
// at (x, y), or in a corner, `margin` pixels from both of its edges.
struct OntoPlace {
  std::optional<Corner> corner;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t margin = DefaultMargin;
};

struct SheetRequest {
  // The box texts exactly as typed; none means today's year or month.
  std::optional<std::u16string> yearText;
  std::optional<std::u16string> monthText;
  std::int32_t count = 1;
  SheetOptions options;  // the window's startup defaults
  // Paths are the bytes given.
  std::optional<std::string> backgroundPath;
  Rgb backgroundColour = White;
  std::optional<std::string> holidaysPath;
  std::optional<std::string> officialListPath;  // under the law only
  OutputPattern output;
  FileFormat format = FileFormat::Png;
  NationalTable national = NationalTable::Table;
  // Whether --national or the settings file chose the table, rather than the built-in default.
  bool nationalChosen = false;
  // Options that were taken but change nothing, one line each for stderr.
  std::vector<std::string> warnings;
  std::int32_t scale = 1;  // every pixel of a file an N x N block
  // Sheets laid on pages, a file a page; none for a file a sheet.
  std::optional<PageLayout> pages;
  bool labels = true;  // each sheet's year and month under it on a page of several
  // The picture each file is, with the sheet or page drawn onto it; the bytes given.
  std::optional<std::string> ontoPath;
  OntoPlace place;

  // The files the run writes.
  std::size_t FileCount() const;
  // Whether the pages carry the labels: a page of one sheet is that sheet's file, untouched.
  bool LabelsPages() const { return labels && pages && pages->SheetsPerPage() > 1; }
};

struct ShowHelp {};
struct ShowVersion {};
struct PrintNational {
  NationalTable national = NationalTable::Table;
};
// The holiday days that the sheets of years first..last mark.
struct PrintHolidays {
  NationalTable national = NationalTable::Table;
  bool nationalChosen = false;  // as in SheetRequest
  std::optional<std::string> holidaysPath;  // the bytes given
  std::int32_t first = 0;
  std::int32_t last = 0;
  holiday_formats::ListingFormat format = holiday_formats::ListingFormat::Tsv;
  HolidayNames names = HolidayNames::Law;
  std::optional<std::string> officialListPath;  // the bytes given; under the law only
};

using options::UsageError;

using Command =
    std::variant<SheetRequest, ShowHelp, ShowVersion, PrintNational, PrintHolidays, UsageError>;

// Reads the arguments after the program name, bytes as given, over what the settings file says.
// Pure: touches no file and no clock.
Command ParseArguments(std::span<const std::string_view> arguments,
                       const options::Settings& settings = {});
// The same, with this user's settings file read once the arguments ask for a run.
Command ParseArguments(int argc, const char* const* argv);

// The tool's options, for the help and for tests that hold them to their rows.
std::vector<options::OptionText> OptionTexts();

std::string UsageText();

}  // namespace calsheet::render_tool
