#include "app/calsheet-render/options.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/options/option_reader.h"
#include "calendar/date_service.h"
#include "calendar/text_encoding.h"

namespace calsheet::render_tool {
namespace {

enum class Key {
  Year,
  Month,
  Count,
  Background,
  BackgroundColour,
  Holidays,
  Output,
  NoOutlineDigits,
  NoGrid,
  OutlineGrid,
  SaturdayRed,
  Help,
  Version,
  PrintNational,
  National,
  PrintHolidays,
  Format,
  Names,
  Scale,
  Tile,
  Gap,
  NoLabels,
};

// What the tool does: draw sheets, print the national entries, or print the holiday days.
enum Use : unsigned {
  Sheets = 1U << 0,
  NationalListing = 1U << 1,
  HolidayListing = 1U << 2,
  AllUses = Sheets | NationalListing | HolidayListing,
};

// An option's meaning: its key and the uses it goes with.
struct Meaning {
  Key key;
  unsigned uses;
};

using Row = options::OptionRow<Meaning>;

constexpr std::array<Row, 22> Options{{
    {{"--year", "TEXT", "the year box's text, exactly as typed (default: today's year)"},
     {Key::Year, Sheets}},
    {{"--month", "TEXT",
      "the month box's text, exactly as typed (default: today's month; 01 with --tile and "
      "--year)"},
     {Key::Month, Sheets}},
    {{"--count", "N",
      "N sheets of consecutive months (1 to 12000, default 1, or a full page with --tile), "
      "stepping the boxes as the Exec&Inc button does"},
     {Key::Count, Sheets}},
    {{"--no-outline-digits", "", "no white halo around the day numbers"},
     {Key::NoOutlineDigits, Sheets}},
    {{"--no-grid", "", "no grid"}, {Key::NoGrid, Sheets}},
    {{"--outline-grid", "", "a white halo around the grid lines (needs the grid)"},
     {Key::OutlineGrid, Sheets}},
    {{"--saturday-red", "", "Saturdays in red instead of blue"}, {Key::SaturdayRed, Sheets}},
    {{"--background", "IMAGE", "a PNG, BMP or JPEG picture laid unscaled at the top left"},
     {Key::Background, Sheets}},
    {{"--background-colour", "RRGGBB", "the colour under the picture (default FFFFFF)"},
     {Key::BackgroundColour, Sheets}},
    {{"--national", "table|law",
      "the national holidays to start from: the built-in table (the default), or the "
      "holidays of the law in force in each year drawn since 1948"},
     {Key::National, AllUses}},
    {{"--holidays", "FILE",
      "UTF-8 text, one holiday entry per line, in place of the national holidays (an "
      "empty file means no holidays)"},
     {Key::Holidays, Sheets | HolidayListing}},
    {{"--output", "OUTPUT",
      "the file to write, .png or .bmp; %Y and %m stand for the sheet's year and month, "
      "%% for a percent sign",
      "-o"},
     {Key::Output, Sheets}},
    {{"--scale", "N",
      "every pixel an N x N block of its colour, nothing smoothed (1 to 16, default 1)"},
     {Key::Scale, Sheets}},
    {{"--tile", "COLSxROWS",
      "the sheets laid row by row on pages of COLS x ROWS sheets (each 1 to 12), a file a "
      "page, each sheet's year and month under it; %Y and %m name a page's first sheet"},
     {Key::Tile, Sheets}},
    {{"--gap", "N", "N pixels between the sheets of a page (0 to 64, default 4)"},
     {Key::Gap, Sheets}},
    {{"--no-labels", "", "no year and month under the sheets of a page"}, {Key::NoLabels, Sheets}},
    {{"--print-national", "", "print the national holiday entries, one per line"},
     {Key::PrintNational, NationalListing}},
    {{"--print-holidays", "YEARS",
      "print the days that the sheets of YEARS (YEAR or FIRST:LAST) mark as holidays, one "
      "per line: YYYY-MM-DD, a tab, the names"},
     {Key::PrintHolidays, HolidayListing}},
    {{"--format", "tsv|csv|json|ics",
      "how --print-holidays writes the days: tab-separated lines (the default), CSV, "
      "JSON, or an iCalendar file for calendar programs"},
     {Key::Format, HolidayListing}},
    {{"--names", "law|official",
      "with --national law, the names --print-holidays gives the law's days: the law's "
      "own (the default), or those of the government's published list"},
     {Key::Names, HolidayListing}},
    {{"--help", "", "print this help and exit", "-h"}, {Key::Help, 0}},
    {{"--version", "", "print the version and exit"}, {Key::Version, 0}},
}};

// The listing that an option asks for; 0 for the others.
unsigned UseChosenBy(Key key) {
  if (key == Key::PrintNational) return NationalListing;
  if (key == Key::PrintHolidays) return HolidayListing;
  return 0;
}

// The option that names the use, for the message about an option that does not go with it.
std::string_view UseOption(unsigned use) {
  return (use & NationalListing) != 0 ? "--print-national" : "--print-holidays";
}

// "--print-holidays takes no other arguments but --national and --holidays": from the table.
std::string OnlyWith(unsigned use) {
  std::vector<std::string_view> others;
  for (const Row& row : Options) {
    if ((row.key.uses & use) != 0 && UseChosenBy(row.key.key) != use) {
      others.push_back(row.text.name);
    }
  }
  std::string text = std::string(UseOption(use)) + " takes no other arguments but ";
  for (std::size_t i = 0; i < others.size(); ++i) {
    text += (i == 0 ? "" : i + 1 == others.size() ? " and " : ", ") + std::string(others[i]);
  }
  return text;
}

std::string Quoted(std::u16string_view text) {
  return "\"" + Utf16ToUtf8(text) + "\"";
}

// Decimal digits only: no sign, no blank, no point.
std::optional<std::int32_t> ParseWholeNumber(std::u16string_view text, std::int32_t least,
                                             std::int32_t most) {
  if (text.empty() || text.size() > 9) return std::nullopt;
  std::int32_t value = 0;
  for (const char16_t unit : text) {
    if (unit < u'0' || unit > u'9') return std::nullopt;
    value = value * 10 + (unit - u'0');
  }
  if (value < least || value > most) return std::nullopt;
  return value;
}

// COLSxROWS, with X for x.
std::optional<PageLayout> ParseTile(std::u16string_view text) {
  const std::size_t by = text.find_first_of(u"xX");
  if (by == std::u16string_view::npos) return std::nullopt;
  const auto columns = ParseWholeNumber(text.substr(0, by), 1, MaxTileSide);
  const auto rows = ParseWholeNumber(text.substr(by + 1), 1, MaxTileSide);
  if (!columns || !rows) return std::nullopt;
  return PageLayout{*columns, *rows, DefaultGap};
}

std::optional<Rgb> ParseColour(std::u16string_view text) {
  if (!text.empty() && text.front() == u'#') text.remove_prefix(1);
  if (text.size() != 6) return std::nullopt;
  std::array<std::uint8_t, 6> nibbles{};
  for (std::size_t i = 0; i < 6; ++i) {
    const char16_t unit = text[i];
    if (unit >= u'0' && unit <= u'9') {
      nibbles[i] = static_cast<std::uint8_t>(unit - u'0');
    } else if (unit >= u'a' && unit <= u'f') {
      nibbles[i] = static_cast<std::uint8_t>(unit - u'a' + 10);
    } else if (unit >= u'A' && unit <= u'F') {
      nibbles[i] = static_cast<std::uint8_t>(unit - u'A' + 10);
    } else {
      return std::nullopt;
    }
  }
  const auto byte = [&](std::size_t i) {
    return static_cast<std::uint8_t>(nibbles[i] * 16 + nibbles[i + 1]);
  };
  return Rgb{byte(0), byte(2), byte(4)};
}

std::optional<std::int32_t> ParseYear(std::u16string_view text) {
  if (text.empty() || text.size() > 4) return std::nullopt;
  std::int32_t value = 0;
  for (const char16_t unit : text) {
    if (unit < u'0' || unit > u'9') return std::nullopt;
    value = value * 10 + (unit - u'0');
  }
  if (value < FirstYear || value > LastYear) return std::nullopt;
  return value;
}

// YEAR or FIRST:LAST.
std::optional<std::pair<std::int32_t, std::int32_t>> ParseYears(std::u16string_view text) {
  const std::size_t colon = text.find(u':');
  const auto first = ParseYear(text.substr(0, colon));
  const auto last = colon == std::u16string_view::npos ? first : ParseYear(text.substr(colon + 1));
  if (!first || !last || *first > *last) return std::nullopt;
  return std::pair{*first, *last};
}

// Checks the placeholders and the extension; empty when the pattern is fine.
std::optional<std::string> OutputPatternProblem(std::u16string_view pattern,
                                                const SheetRequest& request, FileFormat& format) {
  if (pattern.empty()) return "OUTPUT is empty";
  bool year = false;
  bool month = false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != u'%') continue;
    const char16_t next = i + 1 < pattern.size() ? pattern[i + 1] : u'\0';
    if (next == u'Y') {
      year = true;
    } else if (next == u'm') {
      month = true;
    } else if (next != u'%') {
      return "OUTPUT " + Quoted(pattern) + " holds a % that is not %Y, %m or %%";
    }
    ++i;
  }
  const std::optional<FileFormat> named = FileFormatOfName(pattern);
  if (!named) return "OUTPUT " + Quoted(pattern) + " must end in " + FileExtensionsText();
  format = *named;
  if (request.FileCount() > 1 && !(year && month)) {
    if (!request.pages) return "with --count above 1, OUTPUT must contain both %Y and %m";
    return "with more than one page (" + std::to_string(request.FileCount()) +
           " here), OUTPUT must contain both %Y and %m";
  }
  return std::nullopt;
}

// A file's picture within the limit on both sides.
std::optional<std::string> PageSizeProblem(const SheetRequest& request) {
  const PageLayout layout = request.pages.value_or(PageLayout{});
  const std::int64_t width = std::int64_t{layout.Width()} * request.scale;
  const std::int64_t height = std::int64_t{layout.Height()} * request.scale;
  if (width <= MaxPageSide && height <= MaxPageSide) return std::nullopt;
  return "a page of " + std::to_string(width) + " x " + std::to_string(height) +
         " pixels is above the limit of " + std::to_string(MaxPageSide) + " pixels on a side";
}

}  // namespace

Command ParseArguments(std::span<const std::u16string> arguments) {
  std::vector<std::string> utf8;
  utf8.reserve(arguments.size());
  for (const std::u16string& argument : arguments) utf8.push_back(Utf16ToUtf8(argument));
  const std::vector<std::string_view> views(utf8.begin(), utf8.end());
  auto read = options::ReadOptions<Meaning>(views, Options);
  if (auto* error = std::get_if<UsageError>(&read)) return std::move(*error);
  const auto& given = std::get<std::vector<options::GivenOption<Meaning>>>(read);

  // The use comes first, so that every option can be checked against it.
  unsigned use = Sheets;
  for (const auto& option : given) {
    if (option.key.uses == 0) {
      if (arguments.size() != 1) {
        return UsageError{std::string(option.name) + " takes no other arguments"};
      }
      if (option.key.key == Key::Help) return ShowHelp{};
      return ShowVersion{};
    }
    const unsigned chosen = UseChosenBy(option.key.key);
    if (chosen == 0) continue;
    if (use != Sheets && use != chosen) {
      return UsageError{"--print-national and --print-holidays go alone"};
    }
    use = chosen;
  }

  SheetRequest request;
  bool haveOutput = false;
  // Plain numbers rather than an optional pair: GCC's MinSizeRel build calls such a pair maybe
  // uninitialized once it is copied into PrintHolidays.
  std::int32_t firstYear = 0;
  std::int32_t lastYear = 0;
  holiday_formats::ListingFormat format = holiday_formats::ListingFormat::Tsv;
  std::optional<HolidayNames> names;
  std::optional<std::int32_t> gapPixels;
  bool haveCount = false;
  for (const auto& option : given) {
    if ((option.key.uses & use) == 0) {
      if (use == Sheets) {
        return UsageError{std::string(option.name) + " goes only with " +
                          std::string(UseOption(option.key.uses))};
      }
      return UsageError{OnlyWith(use) + " (not " + std::string(option.name) + ")"};
    }
    const std::u16string value = Utf8ToUtf16(option.value);
    switch (option.key.key) {
      case Key::Help:
      case Key::Version:
      case Key::PrintNational:
        break;
      case Key::PrintHolidays:
        if (const auto years = ParseYears(value)) {
          std::tie(firstYear, lastYear) = *years;
        } else {
          return UsageError{"bad years " + Quoted(value) +
                            ": expected YEAR or FIRST:LAST, years from " +
                            std::to_string(FirstYear) + " to " + std::to_string(LastYear)};
        }
        break;
      case Key::National:
        // The reader has checked the value against the row's choices.
        request.national = NationalTableNamed(value).value();
        break;
      case Key::Format:
        // The reader has checked the value against the row's choices, as for each below.
        format = holiday_formats::ListingFormatNamed(value).value();
        break;
      case Key::Names:
        names = value == u"official" ? HolidayNames::Official : HolidayNames::Law;
        break;
      case Key::Year:
        request.yearText = value;
        break;
      case Key::Month:
        request.monthText = value;
        break;
      case Key::Count:
        if (const auto count = ParseWholeNumber(value, 1, MaxCount)) {
          request.count = *count;
          haveCount = true;
        } else {
          return UsageError{"bad count " + Quoted(value) + ": expected a whole number from 1 to " +
                            std::to_string(MaxCount)};
        }
        break;
      case Key::Background:
        request.backgroundPath = value;
        break;
      case Key::BackgroundColour:
        if (const auto colour = ParseColour(value)) {
          request.backgroundColour = *colour;
        } else {
          return UsageError{"bad colour " + Quoted(value) + ": expected RRGGBB in hexadecimal"};
        }
        break;
      case Key::Holidays:
        request.holidaysPath = value;
        break;
      case Key::Output:
        request.outputPattern = value;
        haveOutput = true;
        break;
      case Key::NoOutlineDigits:
        request.options.OutlineDigits = false;
        break;
      case Key::NoGrid:
        request.options.GridLines = false;
        break;
      case Key::OutlineGrid:
        request.options.OutlineGrid = true;
        break;
      case Key::SaturdayRed:
        request.options.SaturdayRed = true;
        break;
      case Key::Scale:
        if (const auto scale = ParseWholeNumber(value, 1, MaxScale)) {
          request.scale = *scale;
        } else {
          return UsageError{"bad scale " + Quoted(value) + ": expected a whole number from 1 to " +
                            std::to_string(MaxScale)};
        }
        break;
      case Key::Tile:
        if (const auto layout = ParseTile(value)) {
          request.pages = *layout;
        } else {
          return UsageError{"bad tile " + Quoted(value) +
                            ": expected COLSxROWS, each a whole number from 1 to " +
                            std::to_string(MaxTileSide) + " (4x3, say)"};
        }
        break;
      case Key::Gap:
        if (const auto gap = ParseWholeNumber(value, 0, MaxGap)) {
          gapPixels = *gap;
        } else {
          return UsageError{"bad gap " + Quoted(value) +
                            ": expected a whole number of pixels from 0 to " +
                            std::to_string(MaxGap)};
        }
        break;
      case Key::NoLabels:
        request.labels = false;
        break;
    }
  }
  if (use == NationalListing) return PrintNational{request.national};
  if (use == HolidayListing) {
    // The published list names the law's days only.
    if (names && request.national != NationalTable::Law) {
      return UsageError{"--names goes only with --national law"};
    }
    return PrintHolidays{request.national, request.holidaysPath,
                         firstYear,        lastYear,
                         format,           names.value_or(HolidayNames::Law)};
  }
  if (gapPixels) {
    if (!request.pages) return UsageError{"--gap needs --tile"};
    request.pages->gap = *gapPixels;
  }
  // A tiled run fills its page, and a year's page starts at its January.
  if (request.pages) {
    if (!haveCount) request.count = request.pages->SheetsPerPage();
    if (request.yearText && !request.monthText) request.monthText = u"01";
  }
  if (auto problem = PageSizeProblem(request)) return UsageError{std::move(*problem)};
  if (!haveOutput) return UsageError{"missing -o OUTPUT"};
  if (auto problem = OutputPatternProblem(request.outputPattern, request, request.format)) {
    return UsageError{std::move(*problem)};
  }
  if (request.options.OutlineGrid && !request.options.GridLines) {
    request.warnings.push_back(
        "--outline-grid draws nothing with --no-grid: the halo needs the grid");
  }
  if (!request.labels && !(request.pages && request.pages->SheetsPerPage() > 1)) {
    request.warnings.push_back(
        "--no-labels changes nothing here: only pages of more than one sheet carry labels");
  }
  return request;
}

std::size_t SheetRequest::FileCount() const {
  const auto sheets = static_cast<std::size_t>(count);
  if (!pages) return sheets;
  const auto perPage = static_cast<std::size_t>(pages->SheetsPerPage());
  return (sheets + perPage - 1) / perPage;
}

std::u16string ExpandOutputPattern(std::u16string_view pattern, std::u16string_view caption) {
  const std::size_t slash = caption.find(u'/');
  const std::u16string_view year = caption.substr(0, slash);
  const std::u16string_view month =
      slash == std::u16string_view::npos ? std::u16string_view{} : caption.substr(slash + 1);
  std::u16string path;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char16_t next = i + 1 < pattern.size() ? pattern[i + 1] : u'\0';
    if (pattern[i] == u'%' && (next == u'Y' || next == u'm' || next == u'%')) {
      if (next == u'Y') {
        path += year;
      } else if (next == u'm') {
        path += month;
      } else {
        path += u'%';
      }
      ++i;
    } else {
      path += pattern[i];
    }
  }
  return path;
}

std::optional<std::u16string> FixedOutputFolder(std::u16string_view pattern) {
  const std::size_t slash = pattern.rfind(u'/');
  const std::u16string_view folder =
      slash == std::u16string_view::npos ? std::u16string_view{} : pattern.substr(0, slash + 1);
  // Expanded with an empty and with a non-empty year and month, it differs exactly when it uses
  // them.
  const std::u16string fixed = ExpandOutputPattern(folder, u"/");
  if (fixed != ExpandOutputPattern(folder, u"0/0")) return std::nullopt;
  return fixed;
}

std::string UsageText() {
  return "Usage:\n"
         "  calsheet-render [OPTION...] -o OUTPUT\n"
         "  calsheet-render [--national TABLE] --print-national\n"
         "  calsheet-render [--national TABLE] [--holidays FILE] --print-holidays YEARS\n"
         "                  [--format FORMAT] [--names NAMES]\n"
         "  calsheet-render -h | --help | --version\n"
         "\n"
         "Draws the 101 x 96 calendar sheet of a month, as the calsheet window draws it,\n"
         "into a PNG or BMP file. No display is needed.\n"
         "\n" +
         options::OptionsHelp<Meaning>(Options) +
         "\n"
         "Exit status: 0 when every sheet was written, 1 when writing failed, 2 for bad\n"
         "usage or input.\n";
}

}  // namespace calsheet::render_tool
