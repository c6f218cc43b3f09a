#include "app/calsheet-render/options.h"

#include <algorithm>
#include <array>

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
};

struct OptionSpec {
  std::u16string_view name;
  Key key;
  bool takesValue;
};

constexpr std::array<OptionSpec, 19> Options{{
    {u"--year", Key::Year, true},
    {u"--month", Key::Month, true},
    {u"--count", Key::Count, true},
    {u"--background", Key::Background, true},
    {u"--background-colour", Key::BackgroundColour, true},
    {u"--holidays", Key::Holidays, true},
    {u"-o", Key::Output, true},
    {u"--output", Key::Output, true},
    {u"--no-outline-digits", Key::NoOutlineDigits, false},
    {u"--no-grid", Key::NoGrid, false},
    {u"--outline-grid", Key::OutlineGrid, false},
    {u"--saturday-red", Key::SaturdayRed, false},
    {u"--help", Key::Help, false},
    {u"--version", Key::Version, false},
    {u"--print-national", Key::PrintNational, false},
    {u"--national", Key::National, true},
    {u"--print-holidays", Key::PrintHolidays, true},
    {u"--format", Key::Format, true},
    {u"--names", Key::Names, true},
}};

constexpr std::int32_t FirstYear = 100;
constexpr std::int32_t LastYear = 9999;

std::string Quoted(std::u16string_view text) {
  return "\"" + Utf16ToUtf8(text) + "\"";
}

const OptionSpec* FindOption(std::u16string_view name) {
  const auto found = std::find_if(Options.begin(), Options.end(),
                                  [name](const OptionSpec& option) { return option.name == name; });
  return found == Options.end() ? nullptr : &*found;
}

std::optional<std::int32_t> ParseCount(std::u16string_view text) {
  if (text.empty() || text.size() > 9) return std::nullopt;
  std::int32_t value = 0;
  for (const char16_t unit : text) {
    if (unit < u'0' || unit > u'9') return std::nullopt;
    value = value * 10 + (unit - u'0');
  }
  if (value < 1 || value > MaxCount) return std::nullopt;
  return value;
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

bool EndsWithIgnoringCase(std::u16string_view text, std::u16string_view lowerSuffix) {
  if (text.size() < lowerSuffix.size()) return false;
  const std::u16string_view tail = text.substr(text.size() - lowerSuffix.size());
  return std::equal(tail.begin(), tail.end(), lowerSuffix.begin(), [](char16_t a, char16_t b) {
    return (a >= u'A' && a <= u'Z' ? static_cast<char16_t>(a - u'A' + u'a') : a) == b;
  });
}

// Checks the placeholders and the extension; empty when the pattern is fine.
std::optional<std::string> OutputPatternProblem(std::u16string_view pattern, std::int32_t count,
                                                FileFormat& format) {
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
  if (EndsWithIgnoringCase(pattern, u".png")) {
    format = FileFormat::Png;
  } else if (EndsWithIgnoringCase(pattern, u".bmp")) {
    format = FileFormat::Bmp;
  } else {
    return "OUTPUT " + Quoted(pattern) + " must end in .png or .bmp";
  }
  if (count > 1 && !(year && month)) {
    return "with --count above 1, OUTPUT must contain both %Y and %m";
  }
  return std::nullopt;
}

}  // namespace

Command ParseArguments(std::span<const std::u16string> arguments) {
  SheetRequest request;
  bool haveOutput = false;
  // A listing takes its table, and for holidays a holidays file; no option of the sheets.
  std::optional<Key> listing;
  std::optional<std::pair<std::int32_t, std::int32_t>> listedYears;
  std::optional<std::u16string> sheetOption;
  // Options of --print-holidays alone.
  std::optional<std::u16string> holidaysListingOption;
  std::optional<holiday_formats::ListingFormat> format;
  std::optional<HolidayNames> names;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::u16string_view argument = arguments[i];
    std::u16string_view name = argument;
    std::optional<std::u16string_view> inlineValue;
    if (argument.starts_with(u"--")) {
      if (const auto equals = argument.find(u'='); equals != std::u16string_view::npos) {
        name = argument.substr(0, equals);
        inlineValue = argument.substr(equals + 1);
      }
    }
    const OptionSpec* option = FindOption(name);
    if (option == nullptr) {
      if (argument.size() > 1 && argument.front() == u'-') {
        return UsageError{"unknown option " + Quoted(name)};
      }
      return UsageError{"unexpected argument " + Quoted(argument)};
    }
    std::u16string value;
    if (option->takesValue) {
      if (inlineValue) {
        value = *inlineValue;
      } else if (i + 1 < arguments.size()) {
        value = arguments[++i];  // taken as it stands, even when it begins with "-"
      } else {
        return UsageError{"option " + Utf16ToUtf8(name) + " needs a value"};
      }
    } else if (inlineValue) {
      return UsageError{"option " + Utf16ToUtf8(name) + " takes no value"};
    }

    const bool listingOption = option->key == Key::National || option->key == Key::Holidays ||
                               option->key == Key::PrintNational ||
                               option->key == Key::PrintHolidays ||
                               option->key == Key::Format || option->key == Key::Names;
    if (!listingOption && !sheetOption) sheetOption = name;
    if ((option->key == Key::Format || option->key == Key::Names) && !holidaysListingOption) {
      holidaysListingOption = name;
    }
    switch (option->key) {
      case Key::Help:
      case Key::Version:
        if (arguments.size() != 1) {
          return UsageError{Utf16ToUtf8(name) + " takes no other arguments"};
        }
        if (option->key == Key::Help) return ShowHelp{};
        return ShowVersion{};
      case Key::PrintNational:
      case Key::PrintHolidays:
        if (listing && *listing != option->key) {
          return UsageError{"--print-national and --print-holidays go alone"};
        }
        listing = option->key;
        if (option->key == Key::PrintHolidays) {
          listedYears = ParseYears(value);
          if (!listedYears) {
            return UsageError{"bad years " + Quoted(value) +
                              ": expected YEAR or FIRST:LAST, years from 100 to 9999"};
          }
        }
        break;
      case Key::National:
        if (const auto table = NationalTableNamed(value)) {
          request.national = *table;
        } else {
          return UsageError{"bad national table " + Quoted(value) + ": expected table or law"};
        }
        break;
      case Key::Format:
        format = holiday_formats::ListingFormatNamed(value);
        if (!format) {
          return UsageError{"bad format " + Quoted(value) + ": expected tsv, csv, json or ics"};
        }
        break;
      case Key::Names:
        if (value == u"law") {
          names = HolidayNames::Law;
        } else if (value == u"official") {
          names = HolidayNames::Official;
        } else {
          return UsageError{"bad names " + Quoted(value) + ": expected law or official"};
        }
        break;
      case Key::Year:
        request.yearText = value;
        break;
      case Key::Month:
        request.monthText = value;
        break;
      case Key::Count:
        if (const auto count = ParseCount(value)) {
          request.count = *count;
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
    }
  }
  if (holidaysListingOption && listing != Key::PrintHolidays) {
    return UsageError{Utf16ToUtf8(*holidaysListingOption) + " goes with --print-holidays only"};
  }
  if (names && request.national != NationalTable::Law) {
    return UsageError{"--names goes with --national law only"};
  }
  if (listing) {
    const bool national = *listing == Key::PrintNational;
    const std::string allowed = national
                                    ? "--print-national takes no other arguments but --national"
                                    : "--print-holidays takes no other arguments but "
                                      "--national, --holidays, --format and --names";
    if (sheetOption) return UsageError{allowed + " (not " + Utf16ToUtf8(*sheetOption) + ")"};
    if (national && request.holidaysPath) return UsageError{allowed + " (not --holidays)"};
    if (national) return PrintNational{request.national};
    return PrintHolidays{request.national,
                         request.holidaysPath,
                         listedYears->first,
                         listedYears->second,
                         format.value_or(holiday_formats::ListingFormat::Tsv),
                         names.value_or(HolidayNames::Law)};
  }
  if (!haveOutput) return UsageError{"missing -o OUTPUT"};
  if (auto problem = OutputPatternProblem(request.outputPattern, request.count, request.format)) {
    return UsageError{std::move(*problem)};
  }
  return request;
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
  return R"(Usage:
  calsheet-render [--year TEXT] [--month TEXT] [--count N] [--no-outline-digits] [--no-grid]
                  [--outline-grid] [--saturday-red] [--background IMAGE]
                  [--background-colour RRGGBB] [--national TABLE] [--holidays FILE]
                  -o OUTPUT
  calsheet-render [--national TABLE] --print-national
  calsheet-render [--national TABLE] [--holidays FILE] --print-holidays YEARS
                  [--format FORMAT] [--names NAMES]
  calsheet-render --help | --version

Draws the 101 x 96 calendar sheet of a month, as the calsheet window draws it, into a PNG or BMP
file. No display is needed.

  --year TEXT, --month TEXT  the texts of the year and month boxes, exactly as typed
                             (default: today's year and month)
  --count N                  N sheets of consecutive months, stepping the boxes as
                             the Exec&Inc button does (1 to 12000, default 1)
  --no-outline-digits        no white halo around the day numbers
  --no-grid                  no grid
  --outline-grid             a white halo around the grid lines
  --saturday-red             Saturdays in red instead of blue
  --background IMAGE         a PNG, BMP or JPEG picture laid unscaled at the top left
  --background-colour RRGGBB the colour under the picture (default FFFFFF)
  --national TABLE           the national holidays to start from: table, the built-in
                             table (default), or law, the holidays of the law in force
                             in each year drawn since 1948
  --holidays FILE            UTF-8 text, one holiday entry per line, in place of the
                             national holidays (an empty file means no holidays)
  -o, --output OUTPUT        the file to write, .png or .bmp; %Y and %m stand for the
                             sheet's year and month, %% for a percent sign
  --print-national           print the national holiday entries, one per line
  --print-holidays YEARS     print the days that the sheets of YEARS (YEAR or FIRST:LAST)
                             mark as holidays, one per line: YYYY-MM-DD, a tab, the names
  --format FORMAT            how --print-holidays writes: tsv (default),
                             csv, json, or ics for calendar programs
  --names NAMES              law (default) or official: the law's names or
                             the published list's (with --national law)

Exit status: 0 when every sheet was written, 1 when writing failed, 2 for bad usage or input.
)";
}

}  // namespace calsheet::render_tool
