/*
 * Turns the command line and the settings into one Command, led by a table that holds each
 * option's text, number limits and uses. A first pass over the options settles whether sheets or a
 * listing are wanted, a second applies each option to a shared Given, and only then are the
 * options weighed against one another and the request built. A stage that finds a problem hands
 * back a UsageError, so the first one found is the one reported. The entry point that takes argc
 * parses once without the settings file and, unless help or version was asked for, again with it.
 */
#include "app/calsheet-render/options.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/options/option_reader.h"
#include "calendar/date_service.h"
#include "calendar/quoted.h"
#include "calendar/text_encoding.h"

namespace calsheet::render_tool {
namespace {

// One key for each row of the table below; the code that applies options goes by the key and not
// by the spelling. A key that neither ApplyToListing nor ApplyToSheets has a case for is passed
// over without a message, since both switches have a default.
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
  Onto,
  At,
  Margin,
  OfficialList,
};

// What the tool does: draw sheets, print the national entries, or print the holiday days.
enum Use : unsigned {
  // Single bits, so that a row can name several uses at once; a run itself has exactly one of the
  // three.
  Sheets = 1U << 0,
  NationalListing = 1U << 1,
  HolidayListing = 1U << 2,
  AllUses = Sheets | NationalListing | HolidayListing,
};

// An option's meaning: its key and the uses it goes with.
struct Meaning {
  Key key;
  // A set of Use bits. 0 marks an option that must stand alone, which TakeUse answers at once.
  unsigned uses;
};

using Row = options::OptionRow<Meaning>;
using options::NumberForm;

// More sheets than this would be a long wait and, held until the end, a lot of memory.
constexpr std::int32_t MaxCount = 12000;

// A numeric option's row holds its limits: its check, its message and its help line come from
// them.
constexpr std::array<Row, 26> Options{{
    {{"--year", "TEXT", "the year box's text, exactly as typed (default: today's year)"},
     {Key::Year, Sheets}},
    {{"--month", "TEXT",
      "the month box's text, exactly as typed (default: today's month; 01 with --tile and "
      "--year)"},
     {Key::Month, Sheets}},
    {{.name = "--count",
      .value = "N",
      .meaning = "N sheets of consecutive months ({}, default 1, or a full page with --tile), "
                 "stepping the boxes as the Exec&Inc button does",
      .numbers = {NumberForm::One, 1, MaxCount, "count", "a whole number from {}"}},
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
    {{"--onto", "IMAGE",
      "draw onto a PNG, BMP or JPEG picture: each file is the whole picture, the sheet or page "
      "drawn at --at, its pixels as --scale makes them and the picture's own unscaled"},
     {Key::Onto, Sheets}},
    {{.name = "--at",
      .value = "PLACE",
      .meaning = "where on the --onto picture: X,Y, its pixel for the top-left corner (each {}, "
                 "default 0,0), or top-left, top-right, bottom-left or bottom-right",
      .numbers = {NumberForm::Point, 0, MaxPageSide, "place",
                  "X,Y, each a whole number from {}, or top-left, top-right, bottom-left or "
                  "bottom-right",
                  5}},
     {Key::At, Sheets}},
    {{.name = "--margin",
      .value = "N",
      .meaning = "with --at and a corner, N pixels of the picture from its edges ({}, default 16)",
      .numbers = {NumberForm::One, 0, MaxPageSide, "margin", "a whole number of pixels from {}",
                  5}},
     {Key::Margin, Sheets}},
    {{"--national", "table|law",
      "the national holidays to start from: the built-in table (the default), or the "
      "holidays of the law in force in each year drawn since 1948"},
     {Key::National, AllUses}},
    {{"--official-list", "FILE",
      "with --national law, the government's published list of national holidays (CSV, "
      "Y/M/D,NAME a line, CP932 or UTF-8) in place of the law for the years it lists"},
     {Key::OfficialList, Sheets | HolidayListing}},
    {{"--holidays", "FILE",
      "UTF-8 or Shift_JIS text, one holiday entry per line, in place of the national "
      "holidays (an empty file means no holidays)"},
     {Key::Holidays, Sheets | HolidayListing}},
    {{"--output", "OUTPUT",
      "the file to write, .png or .bmp; %Y and %m stand for the sheet's year and month, "
      "%% for a percent sign",
      "-o"},
     {Key::Output, Sheets}},
    {{.name = "--scale",
      .value = "N",
      .meaning = "every pixel an N x N block of its colour, nothing smoothed ({}, default 1)",
      .numbers = {NumberForm::One, 1, 16, "scale", "a whole number from {}"}},
     {Key::Scale, Sheets}},
    {{.name = "--tile",
      .value = "COLSxROWS",
      .meaning = "the sheets laid row by row on pages of COLS x ROWS sheets (each {}), a file a "
                 "page, each sheet's year and month under it; %Y and %m name a page's first sheet",
      .numbers = {NumberForm::Pair, 1, 12, "tile",
                  "COLSxROWS, each a whole number from {} (4x3, say)"}},
     {Key::Tile, Sheets}},
    {{.name = "--gap",
      .value = "N",
      .meaning = "N pixels between the sheets of a page ({}, default 4)",
      .numbers = {NumberForm::One, 0, 64, "gap", "a whole number of pixels from {}"}},
     {Key::Gap, Sheets}},
    {{"--no-labels", "", "no year and month under the sheets of a page"}, {Key::NoLabels, Sheets}},
    {{"--print-national", "", "print the national holiday entries, one per line"},
     {Key::PrintNational, NationalListing}},
    {{.name = "--print-holidays",
      .value = "YEARS",
      .meaning = "print the days that the sheets of YEARS (YEAR or FIRST:LAST) mark as "
                 "holidays, one per line: YYYY-MM-DD, a tab, the names",
      .numbers = {NumberForm::Span, FirstYear, LastYear, "years",
                  "YEAR or FIRST:LAST, years from {}", 4}},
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
  // Takes a single use or a row's whole set; the national listing comes first if both listing bits
  // are there.
  return (use & NationalListing) != 0 ? "--print-national" : "--print-holidays";
}

// "--print-holidays takes no other arguments but --national and --holidays": from the table.
std::string OnlyWith(unsigned use) {
  std::vector<std::string_view> others;
  for (const Row& row : Options) {
    // The option that chooses the use is left out of its own list. For --print-holidays the rows
    // give --national, --official-list, --holidays, --format and --names, in the table's order;
    // for --print-national only --national remains, so no joining word is added.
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

// RRGGBB or #RRGGBB, in hexadecimal digits of either case.
std::optional<Rgb> ParseColour(std::string_view text) {
  // Only one # is taken off; a second one would fail as a digit below.
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 6) return std::nullopt;
  std::array<std::uint8_t, 6> nibbles{};
  for (std::size_t i = 0; i < 6; ++i) {
    const char digit = text[i];
    if (digit >= '0' && digit <= '9') {
      nibbles[i] = static_cast<std::uint8_t>(digit - '0');
    } else if (digit >= 'a' && digit <= 'f') {
      nibbles[i] = static_cast<std::uint8_t>(digit - 'a' + 10);
    } else if (digit >= 'A' && digit <= 'F') {
      nibbles[i] = static_cast<std::uint8_t>(digit - 'A' + 10);
    } else {
      return std::nullopt;
    }
  }
  // Joins two digits into a byte: "FF8000" gives 15 * 16 + 15 = 255, then 8 * 16 + 0 = 128, then
  // 0.
  const auto byte = [&](std::size_t i) {
    return static_cast<std::uint8_t>(nibbles[i] * 16 + nibbles[i + 1]);
  };
  return Rgb{byte(0), byte(2), byte(4)};
}

// --at's corners, by name.
std::optional<Corner> CornerNamed(std::string_view name) {
  constexpr std::array<std::pair<std::string_view, Corner>, 4> Corners{{
      {"top-left", Corner::TopLeft},
      {"top-right", Corner::TopRight},
      {"bottom-left", Corner::BottomLeft},
      {"bottom-right", Corner::BottomRight},
  }};
  // The match is exact: "Top-Left" is no corner, and Apply then reads it as X,Y.
  for (const auto& [spelled, corner] : Corners) {
    if (name == spelled) return corner;
  }
  return std::nullopt;
}

// What the options say, before the checks that weigh one against another.
struct Given {
  // Stays Sheets unless TakeUse finds a listing option, and is settled before the first option is
  // applied.
  unsigned use = Sheets;
  // Also carries what a listing shares with the sheets, namely the national table, the holidays
  // file and the official list; ListingOf takes them out again.
  SheetRequest request;
  // Kept as typed until the other options are in, since judging the pattern needs the final count
  // and page layout.
  std::optional<std::string> output;
  // Plain numbers rather than an optional pair: GCC's MinSizeRel build calls such a pair maybe
  // uninitialized once it is copied into PrintHolidays.
  std::int32_t firstYear = 0;
  std::int32_t lastYear = 0;
  holiday_formats::ListingFormat format = holiday_formats::ListingFormat::Tsv;
  // Empty when --names was not given. That differs from an explicit "law", because only a given
  // value calls for --national law.
  std::optional<HolidayNames> names;
  // Held apart from the page layout because --gap may come before --tile, which sets a whole new
  // layout with the default gap.
  std::optional<std::int32_t> gap;
  // These flags tell an option that was given from a default of the same value: --count 1 with
  // --tile draws one sheet, while --tile without --count fills the page.
  bool haveCount = false;
  bool haveBackgroundColour = false;
  bool havePlace = false;
  bool haveMargin = false;
};

using Option = options::GivenOption<Meaning>;

// Sets the use that the options ask for, found first so that every option can be held to it.
// Returns the help or the version when asked for alone, or the problem.
std::optional<Command> TakeUse(std::span<const Option> given, unsigned& use) {
  for (const Option& option : given) {
    if (option.key.uses == 0) {
      // The size is that of the whole command line, so --help beside --tile 2x2 is an error
      // whichever comes first.
      if (given.size() != 1) {
        return UsageError{std::string(option.name) + " takes no other arguments"};
      }
      if (option.key.key == Key::Help) return ShowHelp{};
      return ShowVersion{};
    }
    const unsigned chosen = UseChosenBy(option.key.key);
    if (chosen == 0) continue;
    // `use` comes in as Sheets, so another value means that an earlier option has chosen a
    // listing. The same choice made twice passes here; two different ones do not.
    if (use != Sheets && use != chosen) {
      return UsageError{"--print-national and --print-holidays go alone"};
    }
    use = chosen;
  }
  return std::nullopt;
}

// The problem of an option that does not go with the use.
std::optional<UsageError> UseProblem(const Option& option, unsigned use) {
  if ((option.key.uses & use) != 0) return std::nullopt;
  // On a sheet run the message names the listing that the option belongs to: "--format goes only
  // with --print-holidays".
  if (use == Sheets) {
    return UsageError{std::string(option.name) + " goes only with " +
                      std::string(UseOption(option.key.uses))};
  }
  // On a listing run the message names everything that may go with the listing, and then the
  // option that may not.
  return UsageError{OnlyWith(use) + " (not " + std::string(option.name) + ")"};
}

using Numbers = std::array<std::int32_t, 2>;

// Sets what an option of the listings says; false for the others. The reader has checked each
// value against its row's choices.
bool ApplyToListing(const Option& option, const Numbers& number, Given& given) {
  // The national table, the holidays file and the official list serve the sheets too, so these
  // cases are reached on a sheet run as well and write into the shared request.
  switch (option.key.key) {
    case Key::PrintHolidays:
      given.firstYear = number[0];
      given.lastYear = number[1];
      return true;
    case Key::National:
      given.request.national = NationalTableNamed(Utf8ToUtf16(option.value)).value();
      // ParseArguments sets this from the settings as well, so it marks a choice made in either
      // place and not just on the command line.
      given.request.nationalChosen = true;
      return true;
    case Key::Holidays:
      given.request.holidaysPath = std::string(option.value);
      return true;
    case Key::OfficialList:
      given.request.officialList = options::OfficialListChoice{std::string(option.value)};
      return true;
    case Key::Format:
      given.format = holiday_formats::ListingFormatNamed(Utf8ToUtf16(option.value)).value();
      return true;
    case Key::Names:
      given.names = option.value == "official" ? HolidayNames::Official : HolidayNames::Law;
      return true;
    default:
      return false;
  }
}

// Sets what an option of the sheets says.
std::optional<UsageError> ApplyToSheets(const Option& option, const Numbers& number, Given& given) {
  SheetRequest& request = given.request;
  SheetOptions& drawing = request.options;
  const std::string_view value = option.value;
  switch (option.key.key) {
    case Key::Year:
      request.yearText = Utf8ToUtf16(value);
      break;
    case Key::Month:
      request.monthText = Utf8ToUtf16(value);
      break;
    case Key::Count:
      request.count = number[0];
      given.haveCount = true;
      break;
    case Key::Background:
      request.backgroundPath = std::string(value);
      break;
    case Key::BackgroundColour:
      // A bad colour is the one problem that this function can return. The option's row carries no
      // number limits, so Apply has not looked at the value before.
      if (const auto colour = ParseColour(value)) {
        request.backgroundColour = *colour;
        given.haveBackgroundColour = true;
        break;
      }
      return UsageError{"bad colour " + Quoted(value) + ": expected RRGGBB in hexadecimal"};
    case Key::Output:
      given.output = std::string(value);
      break;
    case Key::NoOutlineDigits:
      drawing.OutlineDigits = false;
      break;
    case Key::NoGrid:
      drawing.GridLines = false;
      break;
    case Key::OutlineGrid:
      drawing.OutlineGrid = true;
      break;
    case Key::SaturdayRed:
      drawing.SaturdayRed = true;
      break;
    case Key::Scale:
      request.scale = number[0];
      break;
    case Key::Tile:
      // Puts in a whole new layout with the default gap; SheetsOf lays a given --gap over it
      // afterwards.
      request.pages = PageLayout{number[0], number[1], DefaultGap};
      break;
    case Key::Gap:
      given.gap = number[0];
      break;
    case Key::NoLabels:
      request.labels = false;
      break;
    case Key::Onto:
      request.ontoPath = std::string(value);
      break;
    case Key::At:
      given.havePlace = true;
      // A value that names no corner leaves this empty, and `number` then holds the X,Y that Apply
      // has read.
      request.place.corner = CornerNamed(value);
      if (!request.place.corner) {
        request.place.x = number[0];
        request.place.y = number[1];
      }
      break;
    case Key::Margin:
      // Stored even when there is no corner to measure from; OntoProblem turns that case away once
      // all options are in.
      request.place.margin = number[0];
      given.haveMargin = true;
      break;
    default:
      break;  // the help, the version and the listings' own options
  }
  return std::nullopt;
}

// Sets what one option says, or names its problem.
std::optional<UsageError> Apply(const Option& option, Given& given) {
  // The use is checked before the value, so an option that is out of place is reported as such
  // even when its number is bad too.
  if (auto problem = UseProblem(option, given.use)) return problem;
  Numbers number{};
  // --at takes either a word or a pair of numbers. A corner's name has to skip the number reading,
  // which is for the X,Y form, and leaves `number` at 0,0.
  const bool corner = option.key.key == Key::At && CornerNamed(option.value);
  if (option.text->numbers.form != options::NumberForm::None && !corner) {
    auto read = options::ReadNumbers(*option.text, option.value);
    if (auto* error = std::get_if<UsageError>(&read)) return std::move(*error);
    number = std::get<Numbers>(read);
  }
  // An option of the listings must be claimed here, as ApplyToSheets would pass over it in
  // silence.
  if (ApplyToListing(option, number, given)) return std::nullopt;
  return ApplyToSheets(option, number, given);
}

// A file's picture within the limit on both sides.
std::optional<std::string> PageSizeProblem(const SheetRequest& request) {
  // A run without --tile is measured by the default layout, so --scale is held to the limit there
  // too.
  const PageLayout layout = request.pages.value_or(PageLayout{});
  // Widened before the multiplication, so that the product is formed in 64 bits and a page far
  // above the limit is still measured and reported correctly.
  const std::int64_t width = std::int64_t{layout.Width()} * request.scale;
  const std::int64_t height = std::int64_t{layout.Height()} * request.scale;
  if (width <= MaxPageSide && height <= MaxPageSide) return std::nullopt;
  return "a page of " + std::to_string(width) + " x " + std::to_string(height) +
         " pixels is above the limit of " + std::to_string(MaxPageSide) + " pixels on a side";
}

// --onto, --at and --margin against each other and against the background options.
std::optional<std::string> OntoProblem(const Given& given) {
  const SheetRequest& request = given.request;
  if (request.ontoPath && request.backgroundPath) {
    return "--onto and --background go not together: the --onto picture is the background";
  }
  if (request.ontoPath && given.haveBackgroundColour) {
    return "--onto and --background-colour go not together: the --onto picture is the "
           "background";
  }
  // The flag decides and not the value: --at 0,0 without --onto is refused although it equals the
  // default.
  if (given.havePlace && !request.ontoPath) return "--at needs --onto";
  // A margin with a corner but without --onto does not get this far, because the line above has
  // already refused its --at. What is left is a margin beside X,Y or with no --at.
  if (given.haveMargin && !request.place.corner) {
    return "--margin needs --at with a corner (top-left, top-right, bottom-left or bottom-right)";
  }
  return std::nullopt;
}

// Sets the output and its format from the pattern; a message when it will not do.
std::optional<std::string> TakeOutput(std::string_view text, SheetRequest& request) {
  auto read = OutputPattern::Read(text);
  if (auto* problem = std::get_if<std::string>(&read)) return std::move(*problem);
  // `request` may be left partly set when a later check fails; SheetsOf then returns the message
  // and drops the request.
  request.output = std::move(std::get<OutputPattern>(read));
  // The ending is looked for in the pattern itself, so the format is known before %Y and %m are
  // filled in: "%Y-%m.PNG" is a PNG.
  const std::optional<FileFormat> named = FileFormatOfName(text);
  if (!named) return "OUTPUT " + Quoted(text) + " must end in " + FileExtensionsText();
  request.format = *named;
  // The count and the layout must be final by now, as FileCount works from both. Twelve sheets on
  // 4x3 pages make one file, which may have a fixed name; thirteen make two, and these need the
  // year and month to tell them apart.
  if (request.FileCount() > 1 && !request.output.NamesYearAndMonth()) {
    if (!request.pages) return "with --count above 1, OUTPUT must contain both %Y and %m";
    return "with more than one page (" + std::to_string(request.FileCount()) +
           " here), OUTPUT must contain both %Y and %m";
  }
  return std::nullopt;
}

// The published list stands in for the law's own days, so it needs the law.
std::optional<UsageError> OfficialListProblem(const SheetRequest& request) {
  // Judged after all the options, so --official-list may stand before or after --national, and a
  // national table from the settings counts as well.
  if (!request.officialList || request.national == NationalTable::Law) return std::nullopt;
  return UsageError{"--official-list goes only with --national law"};
}

// The sheets asked for, once every option has had its say.
Command SheetsOf(Given& given) {
  // The order of the steps matters: the gap and the count are settled first, because the page size
  // and the number of files are judged from them.
  SheetRequest& request = given.request;
  if (auto problem = OfficialListProblem(request)) return std::move(*problem);
  if (given.gap) {
    if (!request.pages) return UsageError{"--gap needs --tile"};
    request.pages->gap = *given.gap;
  }
  // A tiled run fills its page, and a year's page starts at its January.
  if (request.pages) {
    // With --tile 4x3 and no --count this gives 12 sheets, which with --year alone are January to
    // December of that year. A --count or --month that was given is kept.
    if (!given.haveCount) request.count = request.pages->SheetsPerPage();
    if (request.yearText && !request.monthText) request.monthText = u"01";
  }
  if (auto problem = OntoProblem(given)) return UsageError{std::move(*problem)};
  if (auto problem = PageSizeProblem(request)) return UsageError{std::move(*problem)};
  if (!given.output) return UsageError{"missing -o OUTPUT"};
  if (auto problem = TakeOutput(*given.output, request)) return UsageError{std::move(*problem)};
  // From here on the request is good and will be returned. An option without effect only adds a
  // warning to it, which main prints before drawing.
  if (request.options.OutlineGrid && !request.options.GridLines) {
    request.warnings.push_back(
        "--outline-grid draws nothing with --no-grid: the halo needs the grid");
  }
  // A page of 1x1 is treated like a run without --tile: it has a single sheet and so no labels to
  // leave out.
  if (!request.labels && !(request.pages && request.pages->SheetsPerPage() > 1)) {
    request.warnings.push_back(
        "--no-labels changes nothing here: only pages of more than one sheet carry labels");
  }
  // `request` is a reference, so a plain return would copy it into the Command. The move empties
  // `given`, which must not be read after this.
  return std::move(request);
}

// Builds the request for whichever listing was chosen. The years are set by now, because the
// option that chooses the holiday listing is also the one that carries them.
Command ListingOf(const Given& given) {
  const NationalTable national = given.request.national;
  // This listing needs the national table alone. --names and --official-list cannot have come this
  // far with it, as UseProblem refuses them, so the checks below are for the holiday days.
  if (given.use == NationalListing) return PrintNational{national};
  // The published list names the law's days only.
  if (given.names && national != NationalTable::Law) {
    // A given --names counts whatever its value: "--names law" with the built-in table is refused
    // although it spells out the default.
    return UsageError{"--names goes only with --national law"};
  }
  if (auto problem = OfficialListProblem(given.request)) return std::move(*problem);
  return PrintHolidays{national,
                       given.request.nationalChosen,
                       given.request.holidaysPath,
                       given.firstYear,
                       given.lastYear,
                       given.format,
                       given.names.value_or(HolidayNames::Law),
                       given.request.officialList};
}

}  // namespace

Command ParseArguments(std::span<const std::string_view> arguments,
                       const options::Settings& settings) {
  auto read = options::ReadOptions<Meaning>(arguments, Options);
  if (auto* error = std::get_if<UsageError>(&read)) return std::move(*error);
  const auto& options = std::get<std::vector<Option>>(read);
  Given given;
  // The settings go in before any option is applied, so that --national on the command line
  // overrides them.
  given.request.national = settings.national.value_or(NationalTable::Table);
  given.request.nationalChosen = settings.national.has_value();
  // This needs a pass of its own because the option that chooses the listing may come last: in
  // "--format csv --print-holidays 2024" the --format would otherwise be held to the sheets and
  // refused.
  if (auto answer = TakeUse(options, given.use)) return std::move(*answer);
  for (const Option& option : options) {
    if (auto error = Apply(option, given)) return std::move(*error);
  }
  if (given.use == Sheets) return SheetsOf(given);
  return ListingOf(given);
}

Command ParseArguments(int argc, const char* const* argv) {
  // Leaves out the program's name. The minimum is for an argc of 0, where argv + 1 would lie past
  // the end of the range.
  const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
  Command command = ParseArguments(arguments);
  // The help and the version answer without the file and its warnings; a usage error may come
  // of the file (--names under a national = law line), so it is read for that too.
  if (std::holds_alternative<ShowHelp>(command) || std::holds_alternative<ShowVersion>(command)) {
    return command;
  }
  constexpr std::string_view Program = "calsheet-render";
  const options::Settings settings = options::ReadSettingsFile(Program);
  command = ParseArguments(arguments, settings);
  // A list named by --official-list is kept; the remembered one is looked up only in its absence.
  // It is filled in after the parse and so does not go through OfficialListProblem, and the lookup
  // is handed the national table that the options and settings have led to.
  const auto remember = [&](NationalTable national, auto& list) {
    if (!list) list = options::RememberedOfficialList(Program, settings, national);
  };
  // A usage error and the national listing hold no such list and are returned as they are.
  if (auto* sheets = std::get_if<SheetRequest>(&command))
    remember(sheets->national, sheets->officialList);
  if (auto* listing = std::get_if<PrintHolidays>(&command)) {
    remember(listing->national, listing->officialList);
  }
  return command;
}

// Without pages each sheet is a file. With them the division rounds up, so that a last page filled
// in part still counts: 13 sheets on 4x3 pages give (13 + 11) / 12 = 2. A page must hold at least
// one sheet, or this divides by zero; the lower limit of 1 in --tile's row sees to that.
std::size_t SheetRequest::FileCount() const {
  const auto sheets = static_cast<std::size_t>(count);
  if (!pages) return sheets;
  const auto perPage = static_cast<std::size_t>(pages->SheetsPerPage());
  return (sheets + perPage - 1) / perPage;
}

// Hands out the texts in the table's order without the keys and uses, which stay private to this
// code.
std::vector<options::OptionText> OptionTexts() {
  std::vector<options::OptionText> texts;
  for (const Row& row : Options) texts.push_back(row.text);
  return texts;
}

// The usage lines are written by hand, while the option list under them is made from the table. A
// new row shows up in the list by itself, but a new way of calling the tool, or an option that
// belongs in a listing's usage line, has to be added here as well.
std::string UsageText() {
  return "Usage:\n"
         "  calsheet-render [OPTION...] -o OUTPUT\n"
         "  calsheet-render [--national TABLE] --print-national\n"
         "  calsheet-render [--national TABLE] [--official-list FILE] [--holidays FILE]\n"
         "                  --print-holidays YEARS [--format FORMAT] [--names NAMES]\n"
         "  calsheet-render -h | --help | --version\n"
         "\n"
         "Draws the 101 x 96 calendar sheet of a month, as the calsheet window draws it,\n"
         "into a PNG or BMP file. No display is needed.\n"
         "\n" +
         options::OptionsHelp(OptionTexts()) +
         "\n"
         "Exit status: 0 when every sheet was written, 1 when writing failed, 2 for bad\n"
         "usage or input.\n";
}

}  // namespace calsheet::render_tool
