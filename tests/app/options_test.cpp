#include "app/calsheet-render/options.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "calendar/text_encoding.h"

namespace calsheet::render_tool {
namespace {

Command Parse(std::initializer_list<const char*> arguments) {
  const std::vector<std::string_view> list(arguments.begin(), arguments.end());
  return ParseArguments(list);
}

// The words of a text, one blank between each, so that wrapped help reads as one line.
std::string Collapsed(std::string_view text) {
  std::string collapsed;
  for (const char c : text) {
    const bool blank = c == ' ' || c == '\n';
    if (blank && (collapsed.empty() || collapsed.back() == ' ')) continue;
    collapsed += blank ? ' ' : c;
  }
  return collapsed;
}

SheetRequest ParseRequest(std::initializer_list<const char*> arguments) {
  const Command command = Parse(arguments);
  if (const auto* error = std::get_if<UsageError>(&command)) ADD_FAILURE() << error->message;
  EXPECT_TRUE(std::holds_alternative<SheetRequest>(command));
  return std::holds_alternative<SheetRequest>(command) ? std::get<SheetRequest>(command)
                                                       : SheetRequest{};
}

TEST(ParseArguments, DefaultsAreTheWindowsStartupState) {
  const SheetRequest request = ParseRequest({"-o", "out.png"});
  EXPECT_EQ(request.yearText, std::nullopt);
  EXPECT_EQ(request.monthText, std::nullopt);
  EXPECT_EQ(request.count, 1);
  EXPECT_TRUE(request.options.OutlineDigits);
  EXPECT_TRUE(request.options.GridLines);
  EXPECT_FALSE(request.options.OutlineGrid);
  EXPECT_FALSE(request.options.SaturdayRed);
  EXPECT_EQ(request.backgroundColour, White);
  EXPECT_EQ(request.backgroundPath, std::nullopt);
  EXPECT_EQ(request.holidaysPath, std::nullopt);
  EXPECT_EQ(request.output.Text(), "out.png");
  EXPECT_EQ(request.format, FileFormat::Png);
}

TEST(ParseArguments, EveryOptionInBothSpellings) {
  const SheetRequest request = ParseRequest(
      {"--year", " 24", "--month=-1", "--count", "12000", "--no-outline-digits", "--no-grid",
       "--outline-grid", "--saturday-red", "--background=b\xE9g.jpg", "--background-colour",
       "#d4D0c8", "--holidays", "--odd n\xE9me.txt", "--output=%Y/%m\xE9.BMP"});
  EXPECT_EQ(request.yearText, u" 24");  // exactly as typed
  EXPECT_EQ(request.monthText, u"-1");
  EXPECT_EQ(request.count, 12000);
  EXPECT_FALSE(request.options.OutlineDigits);
  EXPECT_FALSE(request.options.GridLines);
  EXPECT_TRUE(request.options.OutlineGrid);
  EXPECT_TRUE(request.options.SaturdayRed);
  // Paths are the bytes given, Latin-1 included.
  EXPECT_EQ(request.backgroundPath, "b\xE9g.jpg");
  EXPECT_EQ(request.backgroundColour, (Rgb{0xd4, 0xd0, 0xc8}));
  EXPECT_EQ(request.holidaysPath, "--odd n\xE9me.txt");
  EXPECT_EQ(request.output.Text(), "%Y/%m\xE9.BMP");
  EXPECT_EQ(request.format, FileFormat::Bmp);
}

TEST(ParseArguments, PagesAndScale) {
  struct Case {
    std::initializer_list<const char*> arguments;
    std::optional<PageLayout> pages;
    std::int32_t scale;
    std::size_t files;
  };
  const Case cases[] = {
      {{"-o", "x.png"}, std::nullopt, 1, 1},
      {{"--count", "5", "-o", "%Y%m.png"}, std::nullopt, 1, 5},
      {{"--scale", "16", "-o", "x.png"}, std::nullopt, 16, 1},
      {{"--count", "12", "--tile", "4X3", "-o", "x.png"}, PageLayout{4, 3, 4}, 1, 1},
      {{"--count", "13", "--tile=4x3", "-o", "%Y%m.png"}, PageLayout{4, 3, 4}, 1, 2},
      {{"--gap", "0", "--count", "25", "--tile", "12x1", "-o", "%Y%m.png"},
       PageLayout{12, 1, 0},
       1,
       3},
      {{"--tile", "1x1", "--scale=01", "--gap", "64", "-o", "x.bmp"}, PageLayout{1, 1, 64}, 1, 1},
      {{"--tile", "3x4", "--tile", "2x2", "--scale", "3", "-o", "x.png"},
       PageLayout{2, 2, 4},
       3,
       1},
  };
  for (const Case& c : cases) {
    const SheetRequest request = ParseRequest(c.arguments);
    SCOPED_TRACE(request.output.Text());
    ASSERT_EQ(request.pages.has_value(), c.pages.has_value());
    if (c.pages) {
      EXPECT_EQ(request.pages->columns, c.pages->columns);
      EXPECT_EQ(request.pages->rows, c.pages->rows);
      EXPECT_EQ(request.pages->gap, c.pages->gap);
    }
    EXPECT_EQ(request.scale, c.scale);
    EXPECT_EQ(request.FileCount(), c.files);
  }
}

// A tiled run fills its page and starts a year's page at January; whatever is given, and every
// run without --tile, keeps its value.
TEST(ParseArguments, TiledRunsFillAPageAndLabelIt) {
  struct Case {
    std::initializer_list<const char*> arguments;
    std::optional<std::u16string> year;
    std::optional<std::u16string> month;
    std::int32_t count;
    bool labelled;
    std::size_t warnings;
  };
  const Case cases[] = {
      {{"-o", "x.png"}, std::nullopt, std::nullopt, 1, false, 0},
      {{"--year", "2027", "-o", "x.png"}, u"2027", std::nullopt, 1, false, 0},
      {{"--year", "2027", "--count", "12", "-o", "%Y%m.png"},
       u"2027",
       std::nullopt,
       12,
       false,
       0},
      {{"--tile", "4x3", "-o", "x.png"}, std::nullopt, std::nullopt, 12, true, 0},
      {{"--tile", "4x3", "--year", "2027", "-o", "x.png"}, u"2027", u"01", 12, true, 0},
      {{"--year", " 27", "--tile", "2x2", "-o", "x.png"}, u" 27", u"01", 4, true, 0},
      {{"--tile", "4x3", "--year", "2027", "--month", "5", "-o", "x.png"},
       u"2027",
       u"5",
       12,
       true,
       0},
      {{"--tile", "4x3", "--month", "05", "-o", "x.png"}, std::nullopt, u"05", 12, true, 0},
      {{"--tile", "4x3", "--count", "5", "--year", "2027", "-o", "x.png"},
       u"2027",
       u"01",
       5,
       true,
       0},
      {{"--count", "30", "--tile", "12x12", "-o", "x.png"},
       std::nullopt,
       std::nullopt,
       30,
       true,
       0},
      {{"--tile", "12x12", "-o", "x.png"}, std::nullopt, std::nullopt, 144, true, 0},
      {{"--tile", "2x1", "--no-labels", "-o", "x.png"},
       std::nullopt,
       std::nullopt,
       2,
       false,
       0},
      // A page of one sheet is that sheet's file, so it has no label to drop.
      {{"--tile", "1x1", "--year", "2027", "-o", "x.png"}, u"2027", u"01", 1, false, 0},
      {{"--tile", "1x1", "--no-labels", "-o", "x.png"},
       std::nullopt,
       std::nullopt,
       1,
       false,
       1},
      {{"--no-labels", "-o", "x.png"}, std::nullopt, std::nullopt, 1, false, 1},
  };
  for (const Case& c : cases) {
    const SheetRequest request = ParseRequest(c.arguments);
    SCOPED_TRACE(testing::PrintToString(
        std::vector<std::string>(c.arguments.begin(), c.arguments.end())));
    EXPECT_EQ(request.yearText, c.year);
    EXPECT_EQ(request.monthText, c.month);
    EXPECT_EQ(request.count, c.count);
    EXPECT_EQ(request.LabelsPages(), c.labelled);
    EXPECT_EQ(request.warnings.size(), c.warnings);
  }
}

TEST(ParseArguments, EmptyBoxTextsAreKept) {
  const SheetRequest request = ParseRequest({"--year", "", "--month=", "-o", "x.png"});
  EXPECT_EQ(request.yearText, u"");
  EXPECT_EQ(request.monthText, u"");
}

TEST(ParseArguments, OntoAPicture) {
  struct Case {
    std::initializer_list<const char*> arguments;
    std::optional<Corner> corner;
    std::int32_t x, y, margin;
  };
  const Case cases[] = {
      {{"--onto", "w\xE4ll.jpg", "-o", "x.png"}, std::nullopt, 0, 0, DefaultMargin},
      {{"--onto", "w\xE4ll.jpg", "--at", "0120,16384", "-o", "x.png"}, std::nullopt, 120, 16384, 16},
      {{"--onto", "w\xE4ll.jpg", "--at=bottom-right", "-o", "x.png"}, Corner::BottomRight, 0, 0,
       16},
      {{"--margin", "0", "--onto", "w\xE4ll.jpg", "--at", "top-right", "-o", "x.png"},
       Corner::TopRight, 0, 0, 0},
      // The last --at counts, as the last of any option does.
      {{"--onto", "w\xE4ll.jpg", "--at", "bottom-left", "--at", "7,9", "-o", "x.png"}, std::nullopt,
       7, 9, 16},
  };
  for (const Case& c : cases) {
    const SheetRequest request = ParseRequest(c.arguments);
    EXPECT_EQ(request.ontoPath, "w\xE4ll.jpg");  // the bytes given
    EXPECT_EQ(request.place.corner, c.corner);
    if (!c.corner) {
      EXPECT_EQ(request.place.x, c.x);
      EXPECT_EQ(request.place.y, c.y);
    }
    EXPECT_EQ(request.place.margin, c.margin);
  }
}

TEST(ParseArguments, StandaloneCommands) {
  EXPECT_TRUE(std::holds_alternative<ShowHelp>(Parse({"--help"})));
  EXPECT_TRUE(std::holds_alternative<ShowVersion>(Parse({"--version"})));
  EXPECT_TRUE(std::holds_alternative<PrintNational>(Parse({"--print-national"})));
}

TEST(ParseArguments, BadUsageNamesTheProblem) {
  struct Case {
    std::initializer_list<const char*> arguments;
    const char* message;
  };
  const Case cases[] = {
      {{}, "missing -o OUTPUT"},
      {{"--year", "2024"}, "missing -o OUTPUT"},
      {{"--frobnicate", "-o", "x.png"}, "unknown option \"--frobnicate\""},
      {{"-x", "-o", "x.png"}, "unknown option \"-x\""},
      {{"--year=2024=1", "-o", "x.png", "stray"}, "unexpected argument \"stray\""},
      {{"-o", "x.png", "--year"}, "option --year needs a value"},
      {{"--no-grid=yes", "-o", "x.png"}, "option --no-grid takes no value"},
      {{"--help", "-o", "x.png"}, "--help takes no other arguments"},
      {{"-o", "x.png", "--print-national"}, "--print-national takes no other arguments"},
      {{"--count", "0", "-o", "%Y%m.png"}, "bad count \"0\""},
      {{"--count", "12001", "-o", "%Y%m.png"}, "bad count \"12001\""},
      {{"--count", "-3", "-o", "%Y%m.png"}, "bad count \"-3\""},
      {{"--count", "2x", "-o", "%Y%m.png"}, "bad count \"2x\""},
      {{"--count", "99999999999", "-o", "%Y%m.png"}, "bad count"},
      {{"--background-colour", "12345", "-o", "x.png"}, "bad colour \"12345\""},
      {{"--background-colour", "GG0000", "-o", "x.png"}, "bad colour \"GG0000\""},
      {{"--background-colour", "", "-o", "x.png"}, "bad colour \"\""},
      {{"-o", ""}, "OUTPUT is empty"},
      {{"-o", "sheet.jpg"}, "must end in .png or .bmp"},
      {{"-o", "png"}, "must end in .png or .bmp"},
      {{"-o", "%d.png"}, "holds a % that is not %Y, %m or %%"},
      {{"-o", "x%.png"}, "holds a %"},
      {{"--count", "2", "-o", "%Y.png"}, "OUTPUT must contain both %Y and %m"},
      {{"--count", "2", "-o", "%%Y%m.png"}, "OUTPUT must contain both %Y and %m"},
      // Values as given: what is not UTF-8 and every control character as \xNN.
      {{"--count", "\xE9", "-o", "x.png"}, "bad count \"\\xE9\""},
      {{"--national", "l\naw", "-o", "x.png"}, "bad value \"l\\x0Aaw\" for --national"},
      {{"--fr\xE9", "-o", "x.png"}, "unknown option \"--fr\\xE9\""},
      {{"-o", "a\nb\xE9.jpg"}, "OUTPUT \"a\\x0Ab\\xE9.jpg\" must end in"},
      {{"-o", "a\n%d.png"}, "OUTPUT \"a\\x0A%d.png\" holds a %"},
      {{"--onto", "w.png", "--background", "b.png", "-o", "x.png"},
       "--onto and --background go not together"},
      {{"--background-colour", "FFFFFF", "--onto", "w.png", "-o", "x.png"},
       "--onto and --background-colour go not together"},
      {{"--at", "3,4", "-o", "x.png"}, "--at needs --onto"},
      {{"--at", "top-left", "-o", "x.png"}, "--at needs --onto"},
      {{"--onto", "w.png", "--margin", "3", "-o", "x.png"}, "--margin needs --at with a corner"},
      {{"--onto", "w.png", "--at", "3,4", "--margin", "3", "-o", "x.png"},
       "--margin needs --at with a corner"},
      {{"--margin", "3", "-o", "x.png"}, "--margin needs --at with a corner"},
      {{"--onto", "w.png", "--at", "-5,3", "-o", "x.png"}, "bad place \"-5,3\": expected X,Y"},
      {{"--onto", "w.png", "--at", "3,-5", "-o", "x.png"}, "bad place \"3,-5\""},
      {{"--onto", "w.png", "--at", "3", "-o", "x.png"}, "bad place \"3\""},
      {{"--onto", "w.png", "--at", "3x4", "-o", "x.png"}, "bad place \"3x4\""},
      {{"--onto", "w.png", "--at", "middle", "-o", "x.png"}, "or top-left, top-right"},
      {{"--onto", "w.png", "--at", "Top-Left", "-o", "x.png"}, "bad place \"Top-Left\""},
      {{"--onto", "w.png", "--at", "top-left", "--margin", "-1", "-o", "x.png"},
       "bad margin \"-1\""},
  };
  for (const Case& c : cases) {
    const Command command = Parse(c.arguments);
    ASSERT_TRUE(std::holds_alternative<UsageError>(command)) << c.message;
    const std::string& message = std::get<UsageError>(command).message;
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
  }
}

// A numeric option's limits are its row's: the check refuses just outside them, and the message
// and the help say the same numbers.
TEST(ParseArguments, EveryNumericRowChecksSaysAndHelpsWithItsOwnLimits) {
  const std::string help = Collapsed(UsageText());
  int numeric = 0;
  for (const options::OptionText& row : OptionTexts()) {
    const options::NumberLimits& limits = row.numbers;
    if (limits.form == options::NumberForm::None) continue;
    ++numeric;
    SCOPED_TRACE(std::string(row.name));
    const std::string range = std::to_string(limits.least) + " to " + std::to_string(limits.most);
    const auto value = [&](std::int32_t number) {
      const std::string one = std::to_string(number);
      if (limits.form == options::NumberForm::Pair) return one + "x" + one;
      if (limits.form == options::NumberForm::Point) return one + "," + one;
      return one;
    };
    const auto messageFor = [&](const std::string& given) {
      const std::vector<std::string_view> arguments{row.name, given, "-o", "%Y%m.png"};
      const Command command = ParseArguments(arguments);
      const auto* error = std::get_if<UsageError>(&command);
      return error == nullptr ? std::string() : error->message;
    };
    const std::string bad = "bad " + std::string(limits.noun) + " ";
    for (const std::int32_t inside : {limits.least, limits.most}) {
      EXPECT_EQ(messageFor(value(inside)).find(bad), std::string::npos) << value(inside);
    }
    for (const std::int32_t outside : {limits.least - 1, limits.most + 1}) {
      if (outside < 0) continue;  // a sign is refused as any other non-digit
      const std::string message = messageFor(value(outside));
      EXPECT_EQ(message.rfind(bad + "\"" + value(outside) + "\": expected ", 0), 0u) << message;
      EXPECT_NE(message.find(range), std::string::npos) << message;
    }
    // The help says the range wherever the row's meaning asks for it.
    const std::string meaning = Collapsed(options::WithLimits(row.meaning, limits));
    EXPECT_NE(help.find(meaning), std::string::npos) << meaning;
    if (row.meaning.find("{}") != std::string_view::npos) {
      EXPECT_NE(meaning.find(range), std::string::npos) << meaning;
    }
  }
  EXPECT_GE(numeric, 5);  // --count, --scale, --tile, --gap, --print-holidays
}

TEST(OutputPattern, YearAndMonthComeFromTheCaption) {
  struct Case {
    const char* pattern;
    const char* caption;
    const char* path;
  };
  for (const Case& c :
       {Case{"%Y-%m.png", "2024/03", "2024-03.png"},
        Case{"out/%Y/%m.bmp", "2024/03", "out/2024/03.bmp"},
        Case{"%m%Y%m.png", "2024/03", "03202403.png"},
        Case{"100%%-%Y.png", "2024/03", "100%-2024.png"}, Case{"%%Y.png", "2024/03", "%Y.png"},
        Case{"plain.png", "2024/03", "plain.png"}, Case{"%Y-%m.png", "0999/12", "0999-12.png"},
        Case{"caf\xE9/%Y%m.png", "2024/03", "caf\xE9/202403.png"}}) {
    const auto read = OutputPattern::Read(c.pattern);
    ASSERT_TRUE(std::holds_alternative<OutputPattern>(read)) << c.pattern;
    EXPECT_EQ(std::get<OutputPattern>(read).Expand(Utf8ToUtf16(c.caption)), c.path);
  }
}

TEST(OutputPattern, FixedFolderOnlyWhenTheFolderPartNamesNoMonth) {
  struct Case {
    const char* pattern;
    std::optional<std::string> folder;
  };
  for (const Case& c : {Case{"x.png", ""}, Case{"sheets/%Y-%m.png", "sheets/"},
                        Case{"/abs/a b/%Y%m.bmp", "/abs/a b/"}, Case{"100%%/x.png", "100%/"},
                        Case{"a%%Y/%m.png", "a%Y/"}, Case{"%Y/%m.png", std::nullopt},
                        Case{"out/%m/b/x.png", std::nullopt}}) {
    const auto read = OutputPattern::Read(c.pattern);
    ASSERT_TRUE(std::holds_alternative<OutputPattern>(read)) << c.pattern;
    EXPECT_EQ(std::get<OutputPattern>(read).FixedFolder(), c.folder) << c.pattern;
  }
}

}  // namespace
}  // namespace calsheet::render_tool
