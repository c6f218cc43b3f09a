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
       "--outline-grid", "--saturday-red", "--background=bg.jpg", "--background-colour", "#d4D0c8",
       "--holidays", "--odd name.txt", "--output=%Y/%m.BMP"});
  EXPECT_EQ(request.yearText, u" 24");  // exactly as typed
  EXPECT_EQ(request.monthText, u"-1");
  EXPECT_EQ(request.count, 12000);
  EXPECT_FALSE(request.options.OutlineDigits);
  EXPECT_FALSE(request.options.GridLines);
  EXPECT_TRUE(request.options.OutlineGrid);
  EXPECT_TRUE(request.options.SaturdayRed);
  EXPECT_EQ(request.backgroundPath, "bg.jpg");
  EXPECT_EQ(request.backgroundColour, (Rgb{0xd4, 0xd0, 0xc8}));
  EXPECT_EQ(request.holidaysPath, "--odd name.txt");
  EXPECT_EQ(request.output.Text(), "%Y/%m.BMP");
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

TEST(ParseArguments, EmptyBoxTextsAreKept) {
  const SheetRequest request = ParseRequest({"--year", "", "--month=", "-o", "x.png"});
  EXPECT_EQ(request.yearText, u"");
  EXPECT_EQ(request.monthText, u"");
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
  };
  for (const Case& c : cases) {
    const Command command = Parse(c.arguments);
    ASSERT_TRUE(std::holds_alternative<UsageError>(command)) << c.message;
    const std::string& message = std::get<UsageError>(command).message;
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
  }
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
