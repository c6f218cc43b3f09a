// Pages and scaled files of calsheet-render, read back with Qt's decoders and compared with the
// single sheets that the same run writes without --tile and --scale.
#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/app/render_tool_fixture.h"

namespace calsheet {
namespace {

// A picture smaller than a sheet, of a colour in every pixel, so that each sheet shows it at its
// own corner and the background colour beside and below it.
QImage Photo() {
  QImage picture(70, 60, QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(3 * x, 4 * y, x ^ y));
  }
  return picture;
}

// How the sheets of a run lie on its pages.
struct PageShape {
  int columns;  // 1 and 1 without --tile
  int rows;
  int gap;
  int scale;
};

const QColor Background(0, 0, 0xC0);

// The months of the run's sheets, across a December.
const std::vector<std::string> RunMonths{"2026-11", "2026-12", "2027-01", "2027-02",
                                         "2027-03", "2027-04", "2027-05", "2027-06"};

// The run's sheets, read back from the files written without --tile.
std::vector<QImage> ReadSheets(const std::function<QString(const std::string&)>& file) {
  std::vector<QImage> sheets;
  for (const std::string& month : RunMonths) {
    sheets.emplace_back(file(month));
    EXPECT_EQ(sheets.back().size(), QSize(101, 96)) << month;
    sheets.back() = sheets.back().convertToFormat(QImage::Format_RGB32);
  }
  return sheets;
}

// What pixel (x, y) of sheet `sheet` shows on a page.
using SheetPixel = std::function<QRgb(std::size_t sheet, int x, int y)>;

// Every pixel of the page whose first sheet is `first`: the sheet of its cell at its offset,
// scaled, or the background colour in the gaps and in the cells past the run's last sheet.
void ExpectPage(const QImage& page, const PageShape& shape, std::size_t first, std::size_t sheets,
                const SheetPixel& sheetPixel) {
  int differences = 0;
  for (int y = 0; y < page.height() && differences < 5; ++y) {
    for (int x = 0; x < page.width() && differences < 5; ++x) {
      const int pageX = x / shape.scale, pageY = y / shape.scale;
      const int column = pageX / (101 + shape.gap), row = pageY / (96 + shape.gap);
      const int sheetX = pageX % (101 + shape.gap), sheetY = pageY % (96 + shape.gap);
      const std::size_t sheet = first + static_cast<std::size_t>(row * shape.columns + column);
      const QRgb expected = sheetX < 101 && sheetY < 96 && sheet < sheets
                                ? sheetPixel(sheet, sheetX, sheetY)
                                : Background.rgb();
      if (page.pixel(x, y) != expected) {
        ADD_FAILURE() << "pixel (" << x << "," << y << ")";
        ++differences;
      }
    }
  }
}

struct PageCase {
  const char* name;
  std::vector<std::string> pageOptions;  // --tile, --gap, --scale
  const char* extension;
  bool photo;
  int columns;  // 1 and 1 without --tile
  int rows;
  int gap;
  int scale;
  QSize size;  // of a page
};

// The run's sheets, from 2026/11 on across a December; the pages' options come on top.
std::vector<std::string> RunArguments(bool withPhoto, const std::string& photo,
                                      const std::string& output) {
  // The table named, so that the 2001 table's note on 2026 stays out of the exact stderr.
  std::vector<std::string> arguments{
      "--national",          "table",  "--year", "2026", "--month", "11", "--count", "8",
      "--background-colour", "0000C0", "-o",     output};
  if (withPhoto) arguments.insert(arguments.end(), {"--background", photo});
  return arguments;
}

// Every pixel of every page, labels left off: the sheet of its cell at its offset, scaled, or the
// background colour in the gaps and in the cells past the run's last sheet.
TEST_F(CalsheetRenderTest, PagesHoldTheRunsOwnSheetsAtTheirOffsets) {
  ASSERT_TRUE(Photo().save(QString::fromStdString(Input("photo.png"))));
  const PageCase cases[] = {
      {"3x2 PNG", {"--tile", "3x2", "--no-labels"}, "png", true, 3, 2, 4, 1, {311, 196}},
      // Three pages on two workers: the last, of two sheets, on a page that held three.
      {"3x1 PNG, the last page of two",
       {"--no-labels", "--tile", "3x1"},
       "png",
       false,
       3,
       1,
       4,
       1,
       {311, 96}},
      {"3X2 BMP, no gap",
       {"--tile", "3X2", "--gap", "0", "--no-labels"},
       "bmp",
       true,
       3,
       2,
       0,
       1,
       {303, 192}},
      {"4x1 PNG at scale 3",
       {"--gap", "9", "--tile", "4x1", "--scale", "3", "--no-labels"},
       "png",
       false,
       4,
       1,
       9,
       3,
       {1293, 288}},
      {"2x2 BMP at scale 2, widest gap",
       {"--tile", "2x2", "--gap=64", "--scale=2", "--no-labels"},
       "bmp",
       true,
       2,
       2,
       64,
       2,
       {532, 512}},
      {"no pages, PNG at scale 5", {"--scale", "5"}, "png", true, 1, 1, 0, 5, {505, 480}},
      {"no pages, BMP at scale 16", {"--scale", "16"}, "bmp", false, 1, 1, 0, 16, {1616, 1536}},
  };
  const std::vector<std::string>& months = RunMonths;
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string extension = c.extension;
    std::vector<std::string> arguments =
        RunArguments(c.photo, Input("photo.png"), "sheet-%Y-%m." + extension);
    const ToolRun sheetsRun = RunTool(arguments);
    ASSERT_EQ(sheetsRun.status, 0) << sheetsRun.err;
    arguments = RunArguments(c.photo, Input("photo.png"), "page-%Y-%m." + extension);
    arguments.insert(arguments.end(), c.pageOptions.begin(), c.pageOptions.end());
    const ToolRun pagesRun = RunTool(arguments);
    ASSERT_EQ(pagesRun.status, 0) << pagesRun.err;

    const std::vector<QImage> sheets = ReadSheets([&](const std::string& month) {
      return Output(("sheet-" + month + "." + extension).c_str());
    });
    const std::size_t perPage = static_cast<std::size_t>(c.columns * c.rows);
    for (std::size_t first = 0; first < months.size(); first += perPage) {
      // A page is named after its first sheet.
      const std::string name = "page-" + months[first] + "." + extension;
      SCOPED_TRACE(name);
      const QImage page = QImage(Output(name.c_str())).convertToFormat(QImage::Format_RGB32);
      ASSERT_EQ(page.size(), c.size);
      ExpectPage(page, {c.columns, c.rows, c.gap, c.scale}, first, sheets.size(),
                 [&](std::size_t sheet, int x, int y) { return sheets[sheet].pixel(x, y); });
    }
    // One file a page, and only those: 8 sheets make 2 pages of 6, 3 of 3, 2 of 4 and 8 of 1.
    const std::size_t pages = (months.size() + perPage - 1) / perPage;
    EXPECT_EQ(static_cast<std::size_t>(WorkFolder().filter(QString::fromLatin1("page-")).size()),
              pages);
    for (const QString& file : WorkFolder()) QFile::remove(work_.filePath(file));
  }
}

// The label's slash; its digits are the font's.
constexpr std::string_view SlashRows[8] = {"000001", "000010", "000010", "000100",
                                           "001000", "001000", "010000", "000000"};

// Whether pixel (x, y) of a sheet is ink of its label, whose glyph boxes stand side by side from
// (30, 84).
bool LabelInk(const std::string& label, int x, int y) {
  if (x < 30 || y < 84 || y >= 84 + 8) return false;
  const auto place = static_cast<std::size_t>((x - 30) / 6);
  if (place >= label.size()) return false;
  const auto row = static_cast<std::size_t>(y - 84);
  const std::string_view text =
      label[place] == '/' ? SlashRows[row] : GetDigitFont()[label[place] - '0'][row];
  return text[static_cast<std::size_t>((x - 30) % 6)] == '1';
}

// The sheet's pixel with its label over it: black ink, and white where a halo touches the ink.
QRgb LabelledPixel(const QImage& sheet, const std::string& label, bool halo, int x, int y) {
  if (LabelInk(label, x, y)) return qRgb(0, 0, 0);
  for (int dy = -1; dy <= 1 && halo; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (LabelInk(label, x + dx, y + dy)) return qRgb(255, 255, 255);
    }
  }
  return sheet.pixel(x, y);
}

// Every page of several sheets, its last page too, is the run's sheets laid by hand with each
// sheet's year and month drawn under its grid, whatever the sheet's options and the page's scale.
TEST_F(CalsheetRenderTest, LabelledPagesAreTheSheetsWithTheirLabels) {
  ASSERT_TRUE(Photo().save(QString::fromStdString(Input("photo.png"))));
  struct LabelCase {
    const char* name;
    std::vector<std::string> sheetOptions;  // given to both runs
    std::vector<std::string> pageOptions;
    bool photo;
    const char* extension;
    PageShape shape;
    bool halo;
  };
  const LabelCase cases[] = {
      {"3x2 over a photo: a December, then a last page of two",
       {},
       {"--tile", "3x2"},
       true,
       "png",
       {3, 2, 4, 1},
       true},
      {"4x1 at scale 3, no halo round the digits",
       {"--no-outline-digits"},
       {"--tile", "4x1", "--scale", "3", "--gap", "0"},
       false,
       "png",
       {4, 1, 0, 3},
       false},
      {"2x2 BMP over a photo with the grid halo",
       {"--outline-grid", "--saturday-red"},
       {"--gap", "7", "--tile", "2x2"},
       true,
       "bmp",
       {2, 2, 7, 1},
       true},
  };
  const std::vector<std::string>& months = RunMonths;
  for (const LabelCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string extension = c.extension;
    std::vector<std::string> arguments =
        RunArguments(c.photo, Input("photo.png"), "sheet-%Y-%m." + extension);
    arguments.insert(arguments.end(), c.sheetOptions.begin(), c.sheetOptions.end());
    ASSERT_EQ(RunTool(arguments).status, 0);
    arguments = RunArguments(c.photo, Input("photo.png"), "page-%Y-%m." + extension);
    arguments.insert(arguments.end(), c.sheetOptions.begin(), c.sheetOptions.end());
    arguments.insert(arguments.end(), c.pageOptions.begin(), c.pageOptions.end());
    const ToolRun pagesRun = RunTool(arguments);
    ASSERT_EQ(pagesRun.status, 0) << pagesRun.err;
    EXPECT_EQ(pagesRun.err, "");

    const std::vector<QImage> sheets = ReadSheets([&](const std::string& month) {
      return Output(("sheet-" + month + "." + extension).c_str());
    });
    std::vector<std::string> labels;
    for (std::string month : months) labels.push_back(month.replace(4, 1, "/"));
    const PageShape& shape = c.shape;
    const std::size_t perPage = static_cast<std::size_t>(shape.columns * shape.rows);
    for (std::size_t first = 0; first < months.size(); first += perPage) {
      const std::string name = "page-" + months[first] + "." + extension;
      SCOPED_TRACE(name);
      const QImage page = QImage(Output(name.c_str())).convertToFormat(QImage::Format_RGB32);
      ASSERT_EQ(page.size(),
                QSize((shape.columns * 101 + (shape.columns - 1) * shape.gap) * shape.scale,
                      (shape.rows * 96 + (shape.rows - 1) * shape.gap) * shape.scale));
      ExpectPage(page, shape, first, sheets.size(), [&](std::size_t sheet, int x, int y) {
        return LabelledPixel(sheets[sheet], labels[sheet], c.halo, x, y);
      });
    }
    for (const QString& file : WorkFolder()) QFile::remove(work_.filePath(file));
  }
}

// A single page takes a fixed name; the page of a year is 4 x 3 sheets.
TEST_F(CalsheetRenderTest, OnePageTakesAFixedName) {
  const ToolRun run = RunTool({"--year", "2027", "--month", "01", "--count", "12", "--tile", "4x3",
                               "--scale", "2", "-o", "year-2027.png"});
  ASSERT_EQ(run.status, 0) << run.err;
  // Nothing chose the table that answered for 2027, so a word says whose holidays it holds.
  EXPECT_EQ(run.err,
            "calsheet-render: note: the built-in table holds the national holidays of 2001; "
            "--national law gives those of 2027 (or national = law in calsheet.conf)\n");
  EXPECT_EQ(WorkFolder(), QStringList{"year-2027.png"});
  EXPECT_EQ(QImageReader(Output("year-2027.png")).size(), QSize(832, 592));
}

// --tile 1x1 and --scale 1 change nothing: the same bytes as a plain run, whatever the gap.
TEST_F(CalsheetRenderTest, OneByOnePagesAndScaleOneWriteTheSameBytes) {
  ASSERT_TRUE(Photo().save(QString::fromStdString(Input("photo.png"))));
  const std::vector<std::vector<std::string>> variants{
      {"--tile", "1x1"}, {"--scale", "1"}, {"--tile", "1X1", "--gap", "17", "--scale", "1"}};
  for (const char* extension : {"png", "bmp"}) {
    for (const bool photo : {false, true}) {
      SCOPED_TRACE(std::string(extension) + (photo ? " over a photo" : ""));
      std::vector<std::string> plain{
          "--year",  "2026", "--month", "11",
          "--count", "3",    "-o",      std::string("plain-%Y-%m.") + extension};
      if (photo) plain.insert(plain.end(), {"--background", Input("photo.png")});
      ASSERT_EQ(RunTool(plain).status, 0);
      for (std::size_t v = 0; v < variants.size(); ++v) {
        std::vector<std::string> arguments = plain;
        arguments[7] = "v" + std::to_string(v) + "-%Y-%m." + extension;
        arguments.insert(arguments.end(), variants[v].begin(), variants[v].end());
        const ToolRun run = RunTool(arguments);
        ASSERT_EQ(run.status, 0) << run.err;
        for (const char* month : {"2026-11", "2026-12", "2027-01"}) {
          const std::string plainFile = ReadAll(
              Output((std::string("plain-") + month + "." + extension).c_str()).toStdString());
          ASSERT_FALSE(plainFile.empty()) << month;
          EXPECT_EQ(
              ReadAll(Output(("v" + std::to_string(v) + "-" + month + "." + extension).c_str())
                          .toStdString()),
              plainFile)
              << "variant " << v << ", " << month;
        }
      }
      for (const QString& file : WorkFolder()) QFile::remove(work_.filePath(file));
    }
  }
}

TEST_F(CalsheetRenderTest, BadPageOptionsExitTwoWithOneLineAndWriteNothing) {
  struct Case {
    std::vector<std::string> arguments;
    const char* message;
  };
  const std::string limit = " pixels is above the limit of 16384 pixels on a side";
  const Case cases[] = {
      {{"--tile", "0x3"}, "bad tile \"0x3\": expected COLSxROWS"},
      {{"--tile", "4x"}, "bad tile \"4x\""},
      {{"--tile", "x3"}, "bad tile \"x3\""},
      {{"--tile", "4\u00D73"}, "bad tile \"4\u00D73\""},  // the multiplication sign
      {{"--tile", "13x1"}, "bad tile \"13x1\""},
      {{"--tile", "4x3x2"}, "bad tile \"4x3x2\""},
      {{"--tile", " 4x3"}, "bad tile \" 4x3\""},
      {{"--tile", "4x+3"}, "bad tile \"4x+3\""},
      {{"--tile", ""}, "bad tile \"\""},
      {{"--scale", "0"}, "bad scale \"0\": expected a whole number from 1 to 16"},
      {{"--scale", "17"}, "bad scale \"17\""},
      {{"--scale", "2.5"}, "bad scale \"2.5\""},
      {{"--scale", "+2"}, "bad scale \"+2\""},
      {{"--scale", "-1"}, "bad scale \"-1\""},
      {{"--scale", "99999999999"}, "bad scale \"99999999999\""},
      {{"--tile", "4x3", "--gap", "-1"},
       "bad gap \"-1\": expected a whole number of pixels from 0"},
      {{"--tile", "4x3", "--gap", "65"}, "bad gap \"65\""},
      {{"--gap", "4"}, "--gap needs --tile"},
      {{"--gap", "4", "--scale", "2"}, "--gap needs --tile"},
      {{"--tile", "12x12", "--scale", "16"}, "a page of 20096 x 19136"},
      {{"--tile", "12x1", "--scale", "14"}, "a page of 17584 x 1344"},
      {{"--tile", "1x9", "--gap", "21", "--scale", "16"}, "a page of 1616 x 16512"},
      {{"--count", "13", "--tile", "4x3", "-o", "year.png"},
       "with more than one page (2 here), OUTPUT must contain both %Y and %m"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments = c.arguments;
    if (std::find(arguments.begin(), arguments.end(), "-o") == arguments.end()) {
      arguments.insert(arguments.end(), {"-o", "%Y-%m.png"});
    }
    SCOPED_TRACE(c.message);
    const ToolRun run = RunTool(arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.rfind("calsheet-render: ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    if (std::string(c.message).starts_with("a page of")) {
      EXPECT_NE(run.err.find(limit), std::string::npos) << run.err;
    }
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_TRUE(WorkFolder().isEmpty());
  }
}

TEST_F(CalsheetRenderTest, PageOptionsDoNotGoWithTheListings) {
  struct Case {
    std::vector<std::string> arguments;
    const char* message;
  };
  const Case cases[] = {
      {{"--print-national", "--scale", "2"},
       "--print-national takes no other arguments but --national (not --scale)"},
      {{"--tile", "4x3", "--print-national"}, "(not --tile)"},
      {{"--print-holidays", "2026", "--tile", "4x3"},
       "--print-holidays takes no other arguments but --national, --official-list, --holidays"},
      {{"--print-holidays", "2026", "--tile", "4x3"}, "(not --tile)"},
      {{"--print-holidays", "2026", "--gap", "3"}, "(not --gap)"},
      {{"--print-holidays", "2026", "--scale", "1"}, "(not --scale)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const ToolRun run = RunTool(c.arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
}

// The largest side allowed is written.
TEST_F(CalsheetRenderTest, APageAtTheLimitIsWritten) {
  const ToolRun run = RunTool({"--year", "2026", "--month", "01", "--count", "9", "--tile", "1x9",
                               "--gap", "20", "--scale", "16", "-o", "tall.png"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(QImageReader(Output("tall.png")).size(), QSize(1616, 16384));
}

}  // namespace
}  // namespace calsheet
