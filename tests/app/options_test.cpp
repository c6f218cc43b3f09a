#include "app/calsheet-render/options.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "calendar/text_encoding.h"

namespace calsheet::render_tool {
namespace {

Command Parse(std::initializer_list<const char16_t*> arguments) {
  const std::vector<std::u16string> list(arguments.begin(), arguments.end());
  return ParseArguments(list);
}

SheetRequest ParseRequest(std::initializer_list<const char16_t*> arguments) {
  const Command command = Parse(arguments);
  if (const auto* error = std::get_if<UsageError>(&command)) ADD_FAILURE() << error->message;
  EXPECT_TRUE(std::holds_alternative<SheetRequest>(command));
  return std::holds_alternative<SheetRequest>(command) ? std::get<SheetRequest>(command)
                                                       : SheetRequest{};
}

TEST(ParseArguments, DefaultsAreTheWindowsStartupState) {
  const SheetRequest request = ParseRequest({u"-o", u"out.png"});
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
  EXPECT_EQ(request.outputPattern, u"out.png");
  EXPECT_EQ(request.format, FileFormat::Png);
}

TEST(ParseArguments, EveryOptionInBothSpellings) {
  const SheetRequest request = ParseRequest(
      {u"--year", u" 24", u"--month=-1", u"--count", u"12000", u"--no-outline-digits", u"--no-grid",
       u"--outline-grid", u"--saturday-red", u"--background=bg.jpg", u"--background-colour",
       u"#d4D0c8", u"--holidays", u"--odd name.txt", u"--output=%Y/%m.BMP"});
  EXPECT_EQ(request.yearText, u" 24");  // exactly as typed
  EXPECT_EQ(request.monthText, u"-1");
  EXPECT_EQ(request.count, 12000);
  EXPECT_FALSE(request.options.OutlineDigits);
  EXPECT_FALSE(request.options.GridLines);
  EXPECT_TRUE(request.options.OutlineGrid);
  EXPECT_TRUE(request.options.SaturdayRed);
  EXPECT_EQ(request.backgroundPath, u"bg.jpg");
  EXPECT_EQ(request.backgroundColour, (Rgb{0xd4, 0xd0, 0xc8}));
  EXPECT_EQ(request.holidaysPath, u"--odd name.txt");
  EXPECT_EQ(request.outputPattern, u"%Y/%m.BMP");
  EXPECT_EQ(request.format, FileFormat::Bmp);
}

TEST(ParseArguments, PagesAndScale) {
  struct Case {
    std::initializer_list<const char16_t*> arguments;
    std::optional<PageLayout> pages;
    std::int32_t scale;
    std::size_t files;
  };
  const Case cases[] = {
      {{u"-o", u"x.png"}, std::nullopt, 1, 1},
      {{u"--count", u"5", u"-o", u"%Y%m.png"}, std::nullopt, 1, 5},
      {{u"--scale", u"16", u"-o", u"x.png"}, std::nullopt, 16, 1},
      {{u"--count", u"12", u"--tile", u"4X3", u"-o", u"x.png"}, PageLayout{4, 3, 4}, 1, 1},
      {{u"--count", u"13", u"--tile=4x3", u"-o", u"%Y%m.png"}, PageLayout{4, 3, 4}, 1, 2},
      {{u"--gap", u"0", u"--count", u"25", u"--tile", u"12x1", u"-o", u"%Y%m.png"},
       PageLayout{12, 1, 0},
       1,
       3},
      {{u"--tile", u"1x1", u"--scale=01", u"--gap", u"64", u"-o", u"x.bmp"},
       PageLayout{1, 1, 64},
       1,
       1},
      {{u"--tile", u"3x4", u"--tile", u"2x2", u"--scale", u"3", u"-o", u"x.png"},
       PageLayout{2, 2, 4},
       3,
       1},
  };
  for (const Case& c : cases) {
    const SheetRequest request = ParseRequest(c.arguments);
    SCOPED_TRACE(Utf16ToUtf8(request.outputPattern));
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
    std::initializer_list<const char16_t*> arguments;
    std::optional<std::u16string> year;
    std::optional<std::u16string> month;
    std::int32_t count;
    bool labelled;
    std::size_t warnings;
  };
  const Case cases[] = {
      {{u"-o", u"x.png"}, std::nullopt, std::nullopt, 1, false, 0},
      {{u"--year", u"2027", u"-o", u"x.png"}, u"2027", std::nullopt, 1, false, 0},
      {{u"--year", u"2027", u"--count", u"12", u"-o", u"%Y%m.png"},
       u"2027",
       std::nullopt,
       12,
       false,
       0},
      {{u"--tile", u"4x3", u"-o", u"x.png"}, std::nullopt, std::nullopt, 12, true, 0},
      {{u"--tile", u"4x3", u"--year", u"2027", u"-o", u"x.png"}, u"2027", u"01", 12, true, 0},
      {{u"--year", u" 27", u"--tile", u"2x2", u"-o", u"x.png"}, u" 27", u"01", 4, true, 0},
      {{u"--tile", u"4x3", u"--year", u"2027", u"--month", u"5", u"-o", u"x.png"},
       u"2027",
       u"5",
       12,
       true,
       0},
      {{u"--tile", u"4x3", u"--month", u"05", u"-o", u"x.png"}, std::nullopt, u"05", 12, true, 0},
      {{u"--tile", u"4x3", u"--count", u"5", u"--year", u"2027", u"-o", u"x.png"},
       u"2027",
       u"01",
       5,
       true,
       0},
      {{u"--count", u"30", u"--tile", u"12x12", u"-o", u"x.png"},
       std::nullopt,
       std::nullopt,
       30,
       true,
       0},
      {{u"--tile", u"12x12", u"-o", u"x.png"}, std::nullopt, std::nullopt, 144, true, 0},
      {{u"--tile", u"2x1", u"--no-labels", u"-o", u"x.png"},
       std::nullopt,
       std::nullopt,
       2,
       false,
       0},
      // A page of one sheet is that sheet's file, so it has no label to drop.
      {{u"--tile", u"1x1", u"--year", u"2027", u"-o", u"x.png"}, u"2027", u"01", 1, false, 0},
      {{u"--tile", u"1x1", u"--no-labels", u"-o", u"x.png"},
       std::nullopt,
       std::nullopt,
       1,
       false,
       1},
      {{u"--no-labels", u"-o", u"x.png"}, std::nullopt, std::nullopt, 1, false, 1},
  };
  for (const Case& c : cases) {
    const SheetRequest request = ParseRequest(c.arguments);
    SCOPED_TRACE(testing::PrintToString(
        std::vector<std::u16string>(c.arguments.begin(), c.arguments.end())));
    EXPECT_EQ(request.yearText, c.year);
    EXPECT_EQ(request.monthText, c.month);
    EXPECT_EQ(request.count, c.count);
    EXPECT_EQ(request.LabelsPages(), c.labelled);
    EXPECT_EQ(request.warnings.size(), c.warnings);
  }
}

TEST(ParseArguments, EmptyBoxTextsAreKept) {
  const SheetRequest request = ParseRequest({u"--year", u"", u"--month=", u"-o", u"x.png"});
  EXPECT_EQ(request.yearText, u"");
  EXPECT_EQ(request.monthText, u"");
}

TEST(ParseArguments, StandaloneCommands) {
  EXPECT_TRUE(std::holds_alternative<ShowHelp>(Parse({u"--help"})));
  EXPECT_TRUE(std::holds_alternative<ShowVersion>(Parse({u"--version"})));
  EXPECT_TRUE(std::holds_alternative<PrintNational>(Parse({u"--print-national"})));
}

TEST(ParseArguments, BadUsageNamesTheProblem) {
  struct Case {
    std::initializer_list<const char16_t*> arguments;
    const char* message;
  };
  const Case cases[] = {
      {{}, "missing -o OUTPUT"},
      {{u"--year", u"2024"}, "missing -o OUTPUT"},
      {{u"--frobnicate", u"-o", u"x.png"}, "unknown option \"--frobnicate\""},
      {{u"-x", u"-o", u"x.png"}, "unknown option \"-x\""},
      {{u"--year=2024=1", u"-o", u"x.png", u"stray"}, "unexpected argument \"stray\""},
      {{u"-o", u"x.png", u"--year"}, "option --year needs a value"},
      {{u"--no-grid=yes", u"-o", u"x.png"}, "option --no-grid takes no value"},
      {{u"--help", u"-o", u"x.png"}, "--help takes no other arguments"},
      {{u"-o", u"x.png", u"--print-national"}, "--print-national takes no other arguments"},
      {{u"--count", u"0", u"-o", u"%Y%m.png"}, "bad count \"0\""},
      {{u"--count", u"12001", u"-o", u"%Y%m.png"}, "bad count \"12001\""},
      {{u"--count", u"-3", u"-o", u"%Y%m.png"}, "bad count \"-3\""},
      {{u"--count", u"2x", u"-o", u"%Y%m.png"}, "bad count \"2x\""},
      {{u"--count", u"99999999999", u"-o", u"%Y%m.png"}, "bad count"},
      {{u"--background-colour", u"12345", u"-o", u"x.png"}, "bad colour \"12345\""},
      {{u"--background-colour", u"GG0000", u"-o", u"x.png"}, "bad colour \"GG0000\""},
      {{u"--background-colour", u"", u"-o", u"x.png"}, "bad colour \"\""},
      {{u"-o", u""}, "OUTPUT is empty"},
      {{u"-o", u"sheet.jpg"}, "must end in .png or .bmp"},
      {{u"-o", u"png"}, "must end in .png or .bmp"},
      {{u"-o", u"%d.png"}, "holds a % that is not %Y, %m or %%"},
      {{u"-o", u"x%.png"}, "holds a %"},
      {{u"--count", u"2", u"-o", u"%Y.png"}, "OUTPUT must contain both %Y and %m"},
      {{u"--count", u"2", u"-o", u"%%Y%m.png"}, "OUTPUT must contain both %Y and %m"},
  };
  for (const Case& c : cases) {
    const std::vector<std::u16string> arguments(c.arguments.begin(), c.arguments.end());
    const Command command = ParseArguments(arguments);
    ASSERT_TRUE(std::holds_alternative<UsageError>(command)) << c.message;
    const std::string& message = std::get<UsageError>(command).message;
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
  }
}

TEST(ExpandOutputPattern, YearAndMonthComeFromTheCaption) {
  struct Case {
    const char16_t* pattern;
    const char16_t* path;
  };
  for (const Case& c :
       {Case{u"%Y-%m.png", u"2024-03.png"}, Case{u"out/%Y/%m.bmp", u"out/2024/03.bmp"},
        Case{u"%m%Y%m.png", u"03202403.png"}, Case{u"100%%-%Y.png", u"100%-2024.png"},
        Case{u"%%Y.png", u"%Y.png"}, Case{u"plain.png", u"plain.png"}}) {
    EXPECT_EQ(ExpandOutputPattern(c.pattern, u"2024/03"), c.path);
  }
  EXPECT_EQ(ExpandOutputPattern(u"%Y-%m.png", u"0999/12"), u"0999-12.png");
}

TEST(FixedOutputFolder, OnlyWhenTheFolderPartNamesNoMonth) {
  struct Case {
    const char16_t* pattern;
    std::optional<std::u16string> folder;
  };
  for (const Case& c : {Case{u"x.png", u""}, Case{u"sheets/%Y-%m.png", u"sheets/"},
                        Case{u"/abs/a b/%Y%m.bmp", u"/abs/a b/"}, Case{u"100%%/x.png", u"100%/"},
                        Case{u"a%%Y/%m.png", u"a%Y/"}, Case{u"%Y/%m.png", std::nullopt},
                        Case{u"out/%m/b/x.png", std::nullopt}}) {
    EXPECT_EQ(FixedOutputFolder(c.pattern), c.folder) << Utf16ToUtf8(c.pattern);
  }
}

}  // namespace
}  // namespace calsheet::render_tool
