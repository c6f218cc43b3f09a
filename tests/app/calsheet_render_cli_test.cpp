// calsheet-render run as a separate process in a fresh folder, its files decoded and compared with
// the sheet drawn here.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "calendar/date_service.h"
#include "calendar/holiday_text.h"
#include "calendar/national_table.h"
#include "calendar/text_encoding.h"
#include "image/background_from_image.h"
#include "render/digit_font.h"
#include "render/month_sheet.h"
#include "tests/app/render_tool_fixture.h"

namespace calsheet {
namespace {

SheetCanvas Expected(const SheetOptions& options, std::u16string_view year,
                     std::u16string_view month, const std::vector<HolidayEntry>& entries,
                     Rgb colour = White, const BackgroundPicture& background = std::nullopt) {
  SheetCanvas canvas(colour);
  ResetCanvas(canvas, background);
  EXPECT_TRUE(DrawSheet(canvas, options, year, month, entries).has_value());
  return canvas;
}

std::vector<HolidayEntry> National() {
  return SortedNationalEntries();
}

::testing::AssertionResult FileShows(const QString& path, const SheetCanvas& expected) {
  const QImage decoded(path);
  if (decoded.isNull())
    return ::testing::AssertionFailure() << "cannot decode " << path.toStdString();
  if (decoded.size() != QSize(SheetCanvas::Width, SheetCanvas::Height)) {
    return ::testing::AssertionFailure()
           << path.toStdString() << " is " << decoded.width() << "x" << decoded.height();
  }
  const QImage rgb = decoded.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < SheetCanvas::Height; ++y) {
    for (int x = 0; x < SheetCanvas::Width; ++x) {
      const QRgb pixel = rgb.pixel(x, y);
      const Rgb want = expected.PixelAt(x, y);
      if (qRed(pixel) != want.r || qGreen(pixel) != want.g || qBlue(pixel) != want.b) {
        return ::testing::AssertionFailure()
               << path.toStdString() << ": pixel (" << x << "," << y << ") differs";
      }
    }
  }
  return ::testing::AssertionSuccess();
}

TEST_F(CalsheetRenderTest, WritesPngAndBmpThatDecodeToTheSheet) {
  struct Case {
    std::vector<std::string> arguments;
    const char* file;
    SheetOptions options;
    const char16_t* year;
    const char16_t* month;
    Rgb colour;
  };
  const Case cases[] = {
      {{"--year", "2024", "--month", "03", "-o", "march.png"},
       "march.png",
       {},
       u"2024",
       u"03",
       White},
      {{"--year", "2024", "--month", "3", "--outline-grid", "--saturday-red", "--no-outline-digits",
        "--background-colour", "D4D0C8", "-o", "march.bmp"},
       "march.bmp",
       {false, true, true, true},
       u"2024",
       u"3",
       Rgb{212, 208, 200}},
      {{"--year=2001", "--month=09", "--no-grid", "--outline-grid", "--output", "sep.PNG"},
       "sep.PNG",
       {true, false, true, false},
       u"2001",
       u"09",
       White},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // The table named, so that the 2001 table's note on 2024 stays out of the exact stderr.
    std::vector<std::string> arguments{"--national", "table"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const ToolRun run = RunTool(arguments);
    ASSERT_EQ(run.status, 0) << run.err;
    // The grid's halo without the grid is drawn as ever (no halo), with a word about it.
    const bool haloWithoutGrid = c.options.OutlineGrid && !c.options.GridLines;
    EXPECT_EQ(run.err, haloWithoutGrid ? "calsheet-render: warning: --outline-grid draws nothing "
                                         "with --no-grid: the halo needs the grid\n"
                                       : "");
    EXPECT_TRUE(
        FileShows(Output(c.file), Expected(c.options, c.year, c.month, National(), c.colour)));
  }
  EXPECT_EQ(WorkFolder(), (QStringList{"march.bmp", "march.png", "sep.PNG"}));

  // 24 bits per pixel, no compression: rows of 303 bytes padded to 304.
  const std::string bmp = ReadAll(Output("march.bmp").toStdString());
  ASSERT_EQ(bmp.size(), 54u + 304u * 96u);
  EXPECT_EQ(bmp.substr(0, 2), "BM");
  EXPECT_EQ(static_cast<unsigned char>(bmp[28]) | static_cast<unsigned char>(bmp[29]) << 8, 24);
  EXPECT_EQ(bmp.substr(30, 4), std::string(4, '\0'));
}

TEST_F(CalsheetRenderTest, ReplacesAnExistingFile) {
  WriteInput("unused", "");
  QFile old(Output("march.png"));
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("an older file, longer than nothing");
  old.close();
  ASSERT_EQ(RunTool({"--year", "2024", "--month", "03", "-o", "march.png"}).status, 0);
  EXPECT_TRUE(FileShows(Output("march.png"), Expected({}, u"2024", u"03", National())));
  EXPECT_EQ(WorkFolder(), QStringList{"march.png"});
}

TEST_F(CalsheetRenderTest, BackgroundIsLaidUnscaledAndTransparencyShowsTheColour) {
  QImage picture(200, 150, QImage::Format_ARGB32);
  for (int y = 0; y < 150; ++y) {
    for (int x = 0; x < 200; ++x) picture.setPixel(x, y, qRgba(x, y, 100, y < 85 ? 255 : 128));
  }
  ASSERT_TRUE(picture.save(QString::fromStdString(Input("bg.png"))));
  const Rgb colour{0, 0, 255};
  const ToolRun run = RunTool({"--year", "2024", "--month", "03", "--background", Input("bg.png"),
                               "--background-colour", "0000ff", "-o", "sheet.png"});
  ASSERT_EQ(run.status, 0) << run.err;
  const SheetCanvas expected =
      Expected({}, u"2024", u"03", National(), colour, BackgroundFromImage(picture, colour));
  EXPECT_TRUE(FileShows(Output("sheet.png"), expected));
  // Row 90 lies below the grid and is never drawn: half of the picture over the colour.
  EXPECT_EQ(expected.PixelAt(10, 90), (Rgb{5, 45, 177}));

  // A JPEG smaller than the canvas: the colour fills the rest.
  ASSERT_TRUE(QImage(picture.copy(0, 0, 50, 40).convertToFormat(QImage::Format_RGB32))
                  .save(QString::fromStdString(Input("small.jpg")), "jpeg"));
  ASSERT_EQ(RunTool({"--year", "2024", "--month", "03", "--background", Input("small.jpg"),
                     "--background-colour", "0000FF", "-o", "small.bmp"})
                .status,
            0);
  const QImage small(QString::fromStdString(Input("small.jpg")));
  EXPECT_TRUE(FileShows(Output("small.bmp"), Expected({}, u"2024", u"03", National(), colour,
                                                      BackgroundFromImage(small, colour))));
}

// A file as Japanese Windows programs save it gives what its UTF-8 twin gives, sheets and
// listing alike, and says how it was read ahead of its findings; so does Latin-1 that happens to
// read as Shift_JIS, which its names then show.
TEST_F(CalsheetRenderTest, ShiftJisHolidaysFilesReadAsTheirUtf8Twins) {
  struct Case {
    const char* name;
    std::string_view shiftJis;
    std::string_view utf8;
    std::vector<std::string> findings;
  };
  const Case cases[] = {
      {"sjis.txt",
       "03/02  \x82\xD0\x82\xC8\x8D\xD5\x82\xE8\r\n03/SYN*\x8Ft\x95\xAA\x82\xCC\x93\xFA\r\n",
       "03/02  \xE3\x81\xB2\xE3\x81\xAA\xE7\xA5\xAD\xE3\x82\x8A\r\n"
       "03/SYN*\xE6\x98\xA5\xE5\x88\x86\xE3\x81\xAE\xE6\x97\xA5\r\n",
       {}},
      {"findings.txt",
       "03/02 \x83\x5C\x81\x5B\x83\x58\n02/30  \x83\x81\x83\x82\n03/11  x\n",
       "03/02 \xE3\x82\xBD\xE3\x83\xBC\xE3\x82\xB9\n02/30  \xE3\x83\xA1\xE3\x83\xA2\n03/11  x\n",
       {":1: \"03/02 \xE3\x82\xBD\xE3\x83\xBC\xE3\x82\xB9\": write two blanks after the date; "
        "read as a comment",
        ":2: \"02/30  \xE3\x83\xA1\xE3\x83\xA2\": February has no day 30"}},
      {"latin1.txt",
       "03/02  F\xEAte\n",
       "03/02  F\xE9\xBB\x8E"
       "e\n",
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string twin = std::string("utf8-") + c.name;
    WriteInput(c.name, c.shiftJis);
    WriteInput(twin.c_str(), c.utf8);
    const std::string path = Input(c.name);
    std::string stderrText = "calsheet-render: " + path + ": read as Shift_JIS (CP932)\n";
    for (const std::string& finding : c.findings) {
      stderrText += "calsheet-render: " + path + finding + "\n";
    }
    const ToolRun listed = RunTool({"--holidays", path, "--print-holidays", "2026"});
    const ToolRun listedTwin =
        RunTool({"--holidays", Input(twin.c_str()), "--print-holidays", "2026"});
    ASSERT_EQ(listed.status, 0) << listed.err;
    EXPECT_NE(listed.out, "");
    EXPECT_EQ(listed.out, listedTwin.out);
    EXPECT_EQ(listed.err, stderrText);
    EXPECT_EQ(listedTwin.err.find("Shift_JIS"), std::string::npos) << listedTwin.err;

    const ToolRun drawn =
        RunTool({"--year", "2026", "--month", "03", "--holidays", path, "-o", "s.png"});
    ASSERT_EQ(drawn.status, 0) << drawn.err;
    EXPECT_EQ(drawn.err, stderrText);
    const auto twinLines = ParseHolidays(c.utf8);
    ASSERT_TRUE(std::holds_alternative<HolidayLines>(twinLines));
    EXPECT_TRUE(FileShows(Output("s.png"),
                          Expected({}, u"2026", u"03", std::get<HolidayLines>(twinLines).entries)));
    QFile::remove(Output("s.png"));
  }
}

// Names that are not UTF-8 reach open() and rename() as the bytes given, and messages show such
// bytes as \xNN.
TEST_F(CalsheetRenderTest, Latin1NamesAreKeptFromTheArgumentsToTheFiles) {
  const std::string folder = inputs_.path().toStdString() + "/";
  const auto write = [](const std::string& path, std::string_view bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
  };
  const std::string holidays = "03/02  Doll festival\n02/30  never\n";
  write(folder + "f\xEAtes.txt", holidays);
  write(folder + "plain.txt", holidays);
  QImage picture(120, 100, QImage::Format_RGB32);
  picture.fill(qRgb(30, 140, 90));
  ASSERT_TRUE(picture.save(QString::fromStdString(folder + "plain.png")));
  ASSERT_EQ(std::rename((folder + "plain.png").c_str(), (folder + "fond\xE9.png").c_str()), 0);

  const ToolRun run =
      RunTool({"--year", "2024", "--month", "03", "--holidays", folder + "f\xEAtes.txt",
               "--background", folder + "fond\xE9.png", "-o", "caf\xE9-%Y%m.png"});
  ASSERT_EQ(run.status, 0) << run.err;
  // The warning names the file as given, its byte escaped.
  EXPECT_EQ(run.err, "calsheet-render: " + folder +
                         "f\\xEAtes.txt:2: \"02/30  never\": February has no day 30\n");
  const std::string output = work_.path().toStdString() + "/caf\xE9-202403.png";
  std::string written;
  if (std::FILE* file = std::fopen(output.c_str(), "rb")) {
    for (int c; (c = std::fgetc(file)) != EOF;) written.push_back(static_cast<char>(c));
    std::fclose(file);
  }
  ASSERT_FALSE(written.empty()) << WorkFolder().join(' ').toStdString();
  const SheetCanvas expected =
      Expected({}, u"2024", u"03", {u"03/02  Doll festival", u"02/30  never"}, White,
               BackgroundFromImage(picture, White));
  QImage decoded;
  ASSERT_TRUE(decoded.loadFromData(QByteArray::fromStdString(written), "png"));
  // Row 90 lies below the grid: the background, not the colour.
  EXPECT_EQ(decoded.pixel(10, 90) & 0xFFFFFF, 0x1E8C5Au);
  const QString plain = work_.filePath(QStringLiteral("plain.png"));
  ASSERT_TRUE(decoded.save(plain));
  EXPECT_TRUE(FileShows(plain, expected));

  // Listing from the same file, and a missing one named with its byte escaped.
  const ToolRun listed =
      RunTool({"--holidays", folder + "f\xEAtes.txt", "--print-holidays", "2024"});
  EXPECT_EQ(listed.status, 0) << listed.err;
  EXPECT_EQ(listed.out, "2024-03-02\tDoll festival\n");
  const ToolRun missing = RunTool({"--holidays", folder + "absent\xE9.txt", "-o", "x.png"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err, "calsheet-render: cannot open holidays file \"" + folder +
                             "absent\\xE9.txt\": No such file or directory\n");
  // QTemporaryDir cannot name these to remove them.
  for (const std::string& path : {folder + "f\xEAtes.txt", folder + "fond\xE9.png", output}) {
    EXPECT_EQ(::unlink(path.c_str()), 0) << path;
  }
}

TEST_F(CalsheetRenderTest, CountStepsAcrossDecember) {
  const ToolRun run =
      RunTool({"--year", "2024", "--month", "11", "--count", "3", "-o", "%Y-%m.png"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(WorkFolder(), (QStringList{"2024-11.png", "2024-12.png", "2025-01.png"}));
  EXPECT_TRUE(FileShows(Output("2024-11.png"), Expected({}, u"2024", u"11", National())));
  EXPECT_TRUE(FileShows(Output("2024-12.png"), Expected({}, u"2024", u"12", National())));
  EXPECT_TRUE(FileShows(Output("2025-01.png"), Expected({}, u"2025", u"01", National())));
}

TEST_F(CalsheetRenderTest, YearAndMonthDefaultToToday) {
  ASSERT_EQ(RunTool({"-o", "%Y-%m.bmp"}).status, 0);
  const Date today = Today();
  const std::string name =
      QString::asprintf("%04d-%02d.bmp", YearOf(today), MonthOf(today)).toStdString();
  EXPECT_EQ(WorkFolder(), QStringList{QString::fromStdString(name)});
}

TEST_F(CalsheetRenderTest, HolidaysFileTakesThePlaceOfTheNationalTable) {
  WriteInput("custom.txt",
             "\xEF\xBB\xBF"
             "03/02  Doll festival\r\n03/11  another\r\n");
  WriteInput("empty.txt", "");
  ASSERT_EQ(RunTool({"--year", "2024", "--month", "03", "--holidays", Input("custom.txt"), "-o",
                     "custom.png"})
                .status,
            0);
  ASSERT_EQ(RunTool({"--year", "2024", "--month", "03", "--holidays", Input("empty.txt"), "-o",
                     "none.png"})
                .status,
            0);
  EXPECT_TRUE(
      FileShows(Output("custom.png"),
                Expected({}, u"2024", u"03", {u"03/02  Doll festival", u"03/11  another"})));
  EXPECT_TRUE(FileShows(Output("none.png"), Expected({}, u"2024", u"03", {})));
  // The equinox on the 20th is red only with the national table.
  EXPECT_FALSE(FileShows(Output("none.png"), Expected({}, u"2024", u"03", National())));
}

TEST_F(CalsheetRenderTest, PrintsTheNationalEntriesInListOrder) {
  const ToolRun run = RunTool({"--print-national"});
  ASSERT_EQ(run.status, 0);
  std::string expected;
  for (const HolidayEntry& entry : National()) expected += Utf16ToUtf8(entry) + "\n";
  EXPECT_EQ(run.out, expected);
  EXPECT_NE(run.out.find("09/15 *敬老の日\n09/SYU*秋分の日\n"), std::string::npos);
  EXPECT_TRUE(WorkFolder().isEmpty());
}

TEST_F(CalsheetRenderTest, HelpAndVersion) {
  const ToolRun help = RunTool({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Usage:\n", 0), 0u) << help.out;
  const ToolRun version = RunTool({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("calsheet-render ", 0), 0u) << version.out;
}

TEST_F(CalsheetRenderTest, BadInputExitsTwoWithOneLineAndWritesNothing) {
  WriteInput("notes.png", "not a picture\n");
  {
    // A PNG cut short: the decoder complains, and the tool still prints only its own line.
    const QImage picture(64, 64, QImage::Format_RGB32);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "png"));
    WriteInput("cut.png", bytes.left(bytes.size() / 2).toStdString());
  }
  // Latin-1 that no Shift_JIS reading takes either.
  WriteInput("latin1.txt", "12/24  No\xEBl\n");
  WriteInput("empty.png", "");
  ASSERT_TRUE(QDir(inputs_.path()).mkdir("folder.png"));
  {
    // A BMP header that promises 30000 x 30000 pixels, followed by a few bytes.
    std::string bmp = "BM";
    auto put32 = [&bmp](std::uint32_t v) {
      for (int i = 0; i < 4; ++i) bmp.push_back(static_cast<char>(v >> (8 * i)));
    };
    auto put16 = [&bmp](std::uint16_t v) {
      for (int i = 0; i < 2; ++i) bmp.push_back(static_cast<char>(v >> (8 * i)));
    };
    put32(70), put32(0), put32(54), put32(40), put32(30000), put32(30000), put16(1), put16(24);
    put32(0), put32(0), put32(0), put32(0), put32(0), put32(0);
    bmp.append(16, '\x7f');
    WriteInput("lying.bmp", bmp);
  }
  struct Case {
    std::vector<std::string> arguments;
    const char* message;
  };
  const Case cases[] = {
      {{"--frobnicate", "-o", "x.png"}, "unknown option \"--frobnicate\""},
      {{"--year", "2024", "--month", "03"}, "missing -o OUTPUT"},
      {{"-o", "x.png", "--month"}, "option --month needs a value"},
      {{"--count", "0", "-o", "%Y-%m.png"}, "bad count \"0\""},
      {{"--count", "three", "-o", "%Y-%m.png"}, "bad count \"three\""},
      {{"--background-colour", "red", "-o", "x.png"}, "bad colour \"red\""},
      {{"-o", "x.gif"}, "must end in .png or .bmp"},
      {{"--count", "2", "-o", "x.png"}, "both %Y and %m"},
      {{"--year", "2024", "--month", "13", "-o", "x.png"},
       "year \"2024\" and month \"13\" name no month"},
      {{"--year", "2024", "--month", "", "-o", "x.png"}, "month \"\" name no month"},
      {{"--year", "9999", "--month", "11", "--count", "3", "-o", "%Y-%m.png"},
       "year \"10000\" and month \"01\" name no month (sheet 3 of 3)"},
      {{"--background", Input("missing.png"), "-o", "x.png"}, "cannot open the file"},
      {{"--background", Input("notes.png"), "-o", "x.png"}, "not a PNG, BMP or JPEG image"},
      {{"--background", Input("cut.png"), "-o", "x.png"}, "cannot use background"},
      {{"--background", Input("empty.png"), "-o", "x.png"}, "not a PNG, BMP or JPEG image"},
      {{"--background", Input("folder.png"), "-o", "x.png"}, "cannot open the file"},
      {{"--background", Input("lying.bmp"), "-o", "x.png"}, "cannot use background"},
      {{"--holidays", Input("missing.txt"), "-o", "x.png"}, "cannot open holidays file"},
      {{"--holidays", inputs_.path().toStdString(), "-o", "x.png"}, "holidays file"},
      {{"--holidays", Input("latin1.txt"), "-o", "x.png"},
       "is neither UTF-8 nor Shift_JIS (CP932) text"},
      // A line feed in a path is shown as \x0A, so that the message stays one line.
      {{"--holidays", Input("line\nfeed.txt"), "-o", "x.png"}, "/line\\x0Afeed.txt\": "},
      {{"--background", Input("line\nfeed.png"), "-o", "x.png"}, "/line\\x0Afeed.png\": "},
      {{"-o", "line\nfeed.gif"}, "OUTPUT \"line\\x0Afeed.gif\" must end in"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const ToolRun run = RunTool(c.arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.rfind("calsheet-render: ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(WorkFolder().isEmpty()) << WorkFolder().join(' ').toStdString();
  }
}

TEST_F(CalsheetRenderTest, WriteFailureExitsOneAndLeavesNoPartialFile) {
  ASSERT_TRUE(QDir(work_.path()).mkdir("2024-12.png"));
  QFile plain(Output("plain"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  ASSERT_TRUE(QFile::link(Output("2024-12.png"), Output("link.png")));
  struct Case {
    std::vector<std::string> arguments;
    const char* message;
  };
  const Case cases[] = {
      {{"-o", "missing/x.png"}, "cannot write into folder \"missing\": No such file or directory"},
      // The folder is named once, whichever month would have been written first.
      {{"--year", "2025", "--month", "01", "--count", "12", "-o", "sheets/%Y-%m.png"},
       "cannot write into folder \"sheets\": No such file or directory"},
      {{"-o", "plain/x.png"}, "cannot write \"plain/x.png\": Not a directory"},
      // The second of three targets is a folder: not even the first file is written.
      {{"--year", "2024", "--month", "11", "--count", "3", "-o", "%Y-%m.png"},
       "cannot write \"2024-12.png\": Is a directory"},
      {{"-o", "link.png"}, "cannot write \"link.png\": Is a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const ToolRun run = RunTool(c.arguments);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, std::string("calsheet-render: ") + c.message + "\n");
    EXPECT_EQ(WorkFolder(), (QStringList{"2024-12.png", "link.png", "plain"}));
    EXPECT_TRUE(QDir(Output("2024-12.png")).isEmpty());
  }
}

TEST_F(CalsheetRenderTest, FolderPerYear) {
  ASSERT_TRUE(QDir(work_.path()).mkdir("2024"));
  const std::vector<std::string> arguments{"--year", "2024",      "--month", "11",       "--count",
                                           "3",      "--no-grid", "-o",      "%Y/%m.bmp"};
  // A folder that only some sheets go to is checked when its first sheet is drawn.
  const ToolRun missing = RunTool(arguments);
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err,
            "calsheet-render: cannot write into folder \"2025\": No such file or directory\n");
  EXPECT_EQ(WorkFolder(), QStringList{"2024"});
  EXPECT_TRUE(QDir(Output("2024")).isEmpty());

  ASSERT_TRUE(QDir(work_.path()).mkdir("2025"));
  const ToolRun run = RunTool(arguments);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(QDir(Output("2024")).entryList(QDir::Files | QDir::Hidden),
            (QStringList{"11.bmp", "12.bmp"}));
  EXPECT_EQ(QDir(Output("2025")).entryList(QDir::Files | QDir::Hidden), QStringList{"01.bmp"});
  const SheetOptions noGrid{true, false, false, false};
  EXPECT_TRUE(FileShows(Output("2024/12.bmp"), Expected(noGrid, u"2024", u"12", National())));
  EXPECT_TRUE(FileShows(Output("2025/01.bmp"), Expected(noGrid, u"2025", u"01", National())));
}

TEST_F(CalsheetRenderTest, FoldersWithoutWriteOrReadPermission) {
  // The tool runs from a folder that the unprivileged user can reach, whatever the build's.
  QTemporaryDir sandbox;
  ASSERT_TRUE(sandbox.isValid());
  const auto open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                    QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
  const auto writeOnly = QFile::WriteOwner | QFile::ExeOwner | QFile::WriteGroup | QFile::ExeGroup |
                         QFile::WriteOther | QFile::ExeOther;
  ASSERT_TRUE(QFile::setPermissions(sandbox.path(), open));
  const QString program = sandbox.filePath("calsheet-render");
  ASSERT_TRUE(QFile::copy(CALSHEET_RENDER_PATH, program));
  ASSERT_TRUE(QFile::setPermissions(program, open));
  ASSERT_TRUE(QDir(sandbox.path()).mkdir("locked"));
  ASSERT_TRUE(QFile::setPermissions(sandbox.filePath("locked"), open & ~QFile::WriteOwner));
  // A folder that can be written but not listed: its targets are looked up one by one.
  ASSERT_TRUE(QDir(sandbox.path()).mkpath("unlisted/taken.png"));
  ASSERT_TRUE(QFile::setPermissions(sandbox.filePath("unlisted"), writeOnly));

  const std::string locked = sandbox.filePath("locked").toStdString();
  const std::string unlisted = sandbox.filePath("unlisted").toStdString();
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string message;
  };
  const Case cases[] = {
      {{"--year", "2024", "--month", "03", "-o", locked + "/x.png"},
       1,
       "cannot write into folder \"" + locked + "\": Permission denied"},
      {{"--count", "12", "-o", locked + "/%Y-%m.png"},
       1,
       "cannot write into folder \"" + locked + "\": Permission denied"},
      {{"-o", unlisted + "/taken.png"},
       1,
       "cannot write \"" + unlisted + "/taken.png\": Is a directory"},
      {{"--national", "table", "--year", "2024", "--month", "03", "-o", unlisted + "/x.png"},
       0,
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const ToolRun run = RunTool(c.arguments, program.toStdString(), true);
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_EQ(run.err, c.message.empty() ? "" : "calsheet-render: " + c.message + "\n");
  }
  QFile::setPermissions(sandbox.filePath("locked"), open);
  QFile::setPermissions(sandbox.filePath("unlisted"), open | QFile::WriteOwner);
  const auto everything = QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot;
  EXPECT_TRUE(QDir(sandbox.filePath("locked")).entryList(everything).isEmpty());
  EXPECT_EQ(QDir(sandbox.filePath("unlisted")).entryList(everything, QDir::Name),
            (QStringList{"taken.png", "x.png"}));
  EXPECT_TRUE(
      FileShows(sandbox.filePath("unlisted/x.png"), Expected({}, u"2024", u"03", National())));
}

TEST_F(CalsheetRenderTest, TenMegabyteHolidayLineIsAnEntryLikeAnyOther) {
  const std::string comment(10 * 1024 * 1024, 'x');
  WriteInput("long.txt", "03/05  " + comment + "\n03/12  \xF0\x9F\x8E\x89\xCC\x81\n");
  const ToolRun run = RunTool(
      {"--year", "2024", "--month", "03", "--holidays", Input("long.txt"), "-o", "long.png"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<HolidayEntry> entries{Utf8ToUtf16("03/05  " + comment),
                                          Utf8ToUtf16("03/12  \xF0\x9F\x8E\x89\xCC\x81")};
  EXPECT_TRUE(FileShows(Output("long.png"), Expected({}, u"2024", u"03", entries)));
  EXPECT_FALSE(FileShows(Output("long.png"), Expected({}, u"2024", u"03", {})));
}

}  // namespace
}  // namespace calsheet

namespace calsheet {
namespace {

// The published list names substitute days and days between holidays plainly 休日, and a few days
// of 2019 otherwise; ours are the names the law gives them.
std::string PublishedName(const std::string& date, const std::string& ours) {
  if (ours == "振替休日" || ours == "国民の休日") return "休日";
  if (date == "2019-05-01" || date == "2019-10-22") return "休日（祝日扱い）";
  if (date == "2019-10-14") return "体育の日（スポーツの日）";
  return ours;
}

// "1955/1/15,成人の日" as "1955-01-15<TAB>成人の日".
std::string ListedLine(const std::string& csvLine) {
  int year = 0, month = 0, day = 0;
  char name[256] = {};
  if (std::sscanf(csvLine.c_str(), "%d/%d/%d,%255[^\r\n]", &year, &month, &day, name) != 4) {
    return {};
  }
  char date[16];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d", year, month, day);
  return std::string(date) + "\t" + name;
}

// The published list's lines as "YYYY-MM-DD<TAB>name".
std::vector<std::string> PublishedList() {
  const std::string csv = ReadAll(CALSHEET_TEST_DATA "/national-holidays-1955-2027.csv");
  std::vector<std::string> published;
  std::size_t start = 0;
  while (start < csv.size()) {
    const std::size_t end = std::min(csv.find('\n', start), csv.size());
    const std::string line = ListedLine(csv.substr(start, end - start));
    if (!line.empty()) published.push_back(line);
    start = end + 1;
  }
  return published;
}

std::vector<std::string> OutputLines(const std::string& out) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < out.size()) {
    const std::size_t end = std::min(out.find('\n', start), out.size());
    lines.push_back(out.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

TEST_F(CalsheetRenderTest, LawHolidaysAgreeWithThePublishedList) {
  const std::vector<std::string> published = PublishedList();
  ASSERT_GT(published.size(), 1000u);

  const ToolRun run = RunTool({"--national", "law", "--print-holidays", "1955:2027"});
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<std::string> ours;
  for (const std::string& line : OutputLines(run.out)) {
    const std::string date = line.substr(0, 10);
    ours.push_back(date + "\t" + PublishedName(date, line.substr(11)));
  }
  EXPECT_EQ(ours, published);
}

TEST_F(CalsheetRenderTest, OfficialNamesAreThePublishedListsOwn) {
  const std::vector<std::string> published = PublishedList();
  ASSERT_GT(published.size(), 1000u);
  const ToolRun run =
      RunTool({"--names", "official", "--national", "law", "--print-holidays", "1955:2027"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(OutputLines(run.out), published);
  // The law's own names stay the default, and --names law says so.
  const ToolRun law = RunTool({"--national", "law", "--print-holidays", "1955:2027"});
  EXPECT_EQ(RunTool({"--national", "law", "--names", "law", "--print-holidays", "1955:2027"}).out,
            law.out);
  EXPECT_NE(law.out, run.out);
}

TEST_F(CalsheetRenderTest, TsvIsTheDefaultFormat) {
  WriteInput("custom.txt", "01/05  a, b; \"c\" \\ d\tend\n02/11  own\n");
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--national", "law", "--print-holidays", "1948:2150"},
        std::vector<std::string>{"--holidays", Input("custom.txt"), "--print-holidays", "2026"}}) {
    const ToolRun plain = RunTool(arguments);
    ASSERT_EQ(plain.status, 0) << plain.err;
    std::vector<std::string> tsv = arguments;
    tsv.insert(tsv.end(), {"--format", "tsv"});
    EXPECT_EQ(RunTool(tsv).out, plain.out);
  }
}

TEST_F(CalsheetRenderTest, HolidaysFileLinesThatMarkNoDayAreNamedAndTheRunGoesOn) {
  WriteInput("doubtful.txt",
             "3/2  Doll festival\n"
             "\n"
             "03/03  Doll festival\n"
             "02/30  x\n"
             "   \n"
             "13/01  x\n"
             "07/3MO*海の日\n"
             "03/04 One blank\n");
  const std::string path = Input("doubtful.txt");
  const std::string prefix = "calsheet-render: " + path;
  const std::string table = prefix + ":1: \"3/2  Doll festival\": write 03/02\n" + prefix +
                            ":4: \"02/30  x\": February has no day 30\n" + prefix +
                            ":6: \"13/01  x\": there is no month 13\n";
  const std::string rule =
      prefix + ":7: \"07/3MO*海の日\": the built-in table has no rule \"3MO\"; read as 07/03\n";
  const std::string slip =
      prefix + ":8: \"03/04 One blank\": write two blanks after the date; read as a comment\n";
  const ToolRun listed = RunTool({"--holidays", path, "--print-holidays", "2026"});
  EXPECT_EQ(listed.status, 0);
  EXPECT_EQ(listed.err, table + rule + slip);
  EXPECT_EQ(listed.out, "2026-03-03\tDoll festival\n2026-03-04\tOne blank\n2026-07-03\t海の日\n");

  const ToolRun drawn =
      RunTool({"--year", "2026", "--month", "03", "--holidays", path, "-o", "march.png"});
  EXPECT_EQ(drawn.status, 0);
  EXPECT_EQ(drawn.err, table + rule + slip);
  EXPECT_TRUE(QFile::exists(Output("march.png")));

  // Under the law, 07/3MO names the law's 海の日.
  const ToolRun law =
      RunTool({"--national", "law", "--holidays", path, "--print-holidays", "2026"});
  EXPECT_EQ(law.status, 0);
  EXPECT_EQ(law.err, table + slip);
}

// One-off days: each marks its own date in its own year, a Sunday too and a name of the law's
// too, under either table; the lines that start as one and are none are named and mark nothing.
TEST_F(CalsheetRenderTest, OneOffDaysMarkTheirYearAlone) {
  WriteInput("one-off.txt",
             "2026/05/10  a Sunday\n"
             "2026/05/13 *\xE3\x81\x93\xE3\x81\xA9\xE3\x82\x82\xE3\x81\xAE\xE6\x97\xA5\n"
             "0100/01/01  first\n"
             "9999/12/31  last\n"
             "2027/5/6  x\n"
             "2026/02/30  x\n"
             "0099/01/01  x\n"
             "05/20  every year\n");
  const std::string path = Input("one-off.txt");
  const std::string prefix = "calsheet-render: " + path;
  const std::string findings = prefix + ":5: \"2027/5/6  x\": write 2027/05/06\n" + prefix +
                               ":6: \"2026/02/30  x\": February 2026 has no day 30\n" + prefix +
                               ":7: \"0099/01/01  x\": years run from 0100 to 9999\n";
  for (const char* national : {"table", "law"}) {
    SCOPED_TRACE(national);
    const ToolRun listed =
        RunTool({"--national", national, "--holidays", path, "--print-holidays", "2026:2027"});
    EXPECT_EQ(listed.status, 0);
    EXPECT_EQ(listed.err, findings);
    EXPECT_EQ(listed.out,
              "2026-05-10\ta Sunday\n2026-05-13\tこどもの日\n2026-05-20\tevery year\n"
              "2027-05-20\tevery year\n");
    const ToolRun ends =
        RunTool({"--national", national, "--holidays", path, "--print-holidays", "100:101"});
    EXPECT_EQ(ends.out,
              "0100-01-01\tfirst\n0100-05-20\tevery year\n0101-05-20\tevery year\n");
    EXPECT_EQ(RunTool({"--national", national, "--holidays", path, "--print-holidays", "9999"}).out,
              "9999-05-20\tevery year\n9999-12-31\tlast\n");
  }

  // A run of sheets from May 2026 to May 2027: the one-off days are on 2026's sheet alone, drawn
  // as entries of every year would draw them, but for the Sunday, which is not moved to Monday.
  const ToolRun run = RunTool({"--year", "2026", "--month", "05", "--count", "13", "--holidays",
                               path, "-o", "%Y-%m.png"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, findings);
  const std::vector<HolidayEntry> everyYear{u"05/20  every year"};
  EXPECT_TRUE(FileShows(Output("2026-05.png"),
                        Expected({}, u"2026", u"05", {u"05/13  x", u"05/20  every year"})));
  EXPECT_FALSE(FileShows(Output("2026-05.png"),
                         Expected({}, u"2026", u"05", {u"05/10  x", u"05/13  x", u"05/20  y"})));
  EXPECT_TRUE(FileShows(Output("2027-05.png"), Expected({}, u"2027", u"05", everyYear)));
  EXPECT_FALSE(FileShows(Output("2027-05.png"),
                         Expected({}, u"2027", u"05", {u"05/13  x", u"05/20  every year"})));
  // Each end of the calendar.
  ASSERT_EQ(RunTool({"--year", "0100", "--month", "01", "--holidays", path, "-o", "first.png"})
                .status,
            0);
  EXPECT_TRUE(FileShows(Output("first.png"), Expected({}, u"0100", u"01", {u"01/01  first"})));
  ASSERT_EQ(RunTool({"--year", "9999", "--month", "12", "--holidays", path, "-o", "last.png"})
                .status,
            0);
  EXPECT_TRUE(FileShows(Output("last.png"), Expected({}, u"9999", u"12", {u"12/31  last"})));
}

// A text whose lines mark no day at all is some other file: refused, with its findings first.
// Empty, or blank lines alone, it holds no holidays.
TEST_F(CalsheetRenderTest, AHolidaysFileThatMarksNoDayIsRefused) {
  WriteInput("help.txt", "Usage: calsheet-render [OPTION]...\n  3/2  x\n\n");
  const std::string path = Input("help.txt");
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--holidays", path, "--print-holidays", "2026"},
        std::vector<std::string>{"--year", "2026", "--month", "03", "--holidays", path, "-o",
                                 "refused.png"}}) {
    const ToolRun run = RunTool(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "calsheet-render: " + path +
                           ":1: \"Usage: calsheet-render [OPTION]...\" marks no day in any year\n"
                           "calsheet-render: " +
                           path +
                           ":2: \"  3/2  x\": the line begins with a blank; write 03/02 at its "
                           "start\n"
                           "calsheet-render: holidays file \"" +
                           path +
                           "\" marks no day: write each holiday on a line of its own as MM/DD, "
                           "two blanks and its name\n");
  }
  EXPECT_FALSE(QFile::exists(Output("refused.png")));

  WriteInput("blank.txt", "\n \n");
  const ToolRun blank = RunTool({"--holidays", Input("blank.txt"), "--print-holidays", "2026"});
  EXPECT_EQ(blank.status, 0);
  EXPECT_EQ(blank.err, "");
  EXPECT_EQ(blank.out, "");
}

TEST_F(CalsheetRenderTest, EveryFormatReportsAFailedWrite) {
  for (const char* format : {"tsv", "csv", "json", "ics"}) {
    SCOPED_TRACE(format);
    test::Redirections full = Redirections();
    full.stdoutPath = "/dev/full";
    full.stderrPath = "/dev/null";
    const test::ToolResult run =
        test::RunTool({CALSHEET_RENDER_PATH, "--print-holidays", "100:9999", "--format", format},
                      test::InheritedEnvironment(), full);
    EXPECT_EQ(run.ExitStatus(), 1);
  }
}

TEST_F(CalsheetRenderTest, LawSheetsAndListings) {
  // 2026 under the law: the third Monday, and the day between it and the equinox.
  ASSERT_EQ(
      RunTool({"--national", "law", "--year", "2026", "--month", "09", "-o", "law.png"}).status, 0);
  const std::vector<HolidayEntry> law = SortedNationalEntries(NationalTable::Law);
  SheetCanvas expected(White);
  ResetCanvas(expected, std::nullopt);
  ASSERT_TRUE(DrawSheet(expected, {}, u"2026", u"09", law, NationalTable::Law));
  EXPECT_TRUE(FileShows(Output("law.png"), expected));
  EXPECT_FALSE(FileShows(Output("law.png"), Expected({}, u"2026", u"09", National())));

  const ToolRun printed = RunTool({"--national=law", "--print-national"});
  ASSERT_EQ(printed.status, 0);
  std::string entries;
  for (const HolidayEntry& entry : law) entries += Utf16ToUtf8(entry) + "\n";
  EXPECT_EQ(printed.out, entries);

  // Deleting 敬老の日 takes the day between holidays with it; a custom entry adds its comment to
  // a law holiday's name, and 3MO is the third Monday only under the law.
  std::string file;
  for (const HolidayEntry& entry : law) {
    if (entry != u"09/3MO*敬老の日") file += Utf16ToUtf8(entry) + "\n";
  }
  file += "09/23  moon viewing\n07/3MO*third Monday\n";
  WriteInput("law.txt", file);
  const ToolRun lawRun =
      RunTool({"--national", "law", "--holidays", Input("law.txt"), "--print-holidays", "2026"});
  ASSERT_EQ(lawRun.status, 0) << lawRun.err;
  EXPECT_NE(lawRun.out.find("2026-07-20\t海の日; third Monday\n"), std::string::npos);
  EXPECT_EQ(lawRun.out.find("2026-09-21"), std::string::npos);
  EXPECT_EQ(lawRun.out.find("2026-09-22"), std::string::npos);
  EXPECT_NE(lawRun.out.find("2026-09-23\t秋分の日; moon viewing\n"), std::string::npos);
  const ToolRun tableRun = RunTool({"--holidays", Input("law.txt"), "--print-holidays", "2026"});
  EXPECT_NE(tableRun.out.find("2026-07-03\t海の日; third Monday\n"), std::string::npos)
      << tableRun.out;

  // The built-in table prints a Sunday holiday on its Monday.
  const ToolRun table = RunTool({"--print-holidays", "2026:2026"});
  EXPECT_NE(table.out.find("2026-05-04\t憲法記念日; 国民の休日\n"), std::string::npos);
  EXPECT_NE(table.out.find("2026-12-23\t天皇誕生日\n"), std::string::npos);
}

// Every listed day is one line of two columns, whatever its names hold.
TEST_F(CalsheetRenderTest, ListedNamesLoseWhatWouldBreakALine) {
  constexpr char controls[] =
      "03/03\tTab sep\n04/04  nul\0cut\n05/05  del\x7fx\n06/06  ls\u2028ps\u2029end\n"
      "07/07  cr\rlf\x1b[1m\n08/08  c1\u0085nel\u009Bcsi\n";
  WriteInput("controls.txt", std::string_view(controls, sizeof controls - 1));
  const ToolRun run = RunTool({"--holidays", Input("controls.txt"), "--print-holidays", "2026"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "2026-03-03\tTab sep\n2026-04-04\tnul cut\n2026-05-05\tdel x\n"
            "2026-06-06\tls ps end\n2026-07-07\tcr lf [1m\n2026-08-08\tc1 nel csi\n");
}

// The listing is written as it goes, in every format: a long range peaks no higher than one year,
// where holding the output until the end made the peak grow with it (here over 30 MB of output).
TEST_F(CalsheetRenderTest, ListingMemoryDoesNotGrowWithTheRange) {
  std::string file;
  for (int i = 0; i < 100; ++i) {
    file += "01/01  an entry, of the first of January; \"" + std::to_string(i) + "\"\n";
  }
  WriteInput("many.txt", file);
  // AddressSanitizer holds freed memory back for a while, which would hide what the tool keeps.
  const char* sanitizer = std::getenv("ASAN_OPTIONS");
  const std::string saved = sanitizer != nullptr ? sanitizer : "";
  if (sanitizer != nullptr) {
    ::setenv("ASAN_OPTIONS",
             (saved + ":quarantine_size_mb=0:thread_local_quarantine_size_kb=0").c_str(), 1);
  }
  for (const char* format : {"tsv", "csv", "json", "ics"}) {
    SCOPED_TRACE(format);
    const ToolRun year =
        RunTool({"--holidays", Input("many.txt"), "--print-holidays", "2026", "--format", format});
    const ToolRun range = RunTool(
        {"--holidays", Input("many.txt"), "--print-holidays", "100:9999", "--format", format});
    ASSERT_EQ(year.status, 0) << year.err;
    ASSERT_EQ(range.status, 0) << range.err;
    EXPECT_GT(range.out.size(), 9900u * 100u * 30u);
    constexpr long GenerousKilobytes = 16 * 1024;
    EXPECT_LT(range.peakKilobytes - year.peakKilobytes, GenerousKilobytes)
        << year.peakKilobytes << " KB for a year, " << range.peakKilobytes << " KB for 9900";
  }
  if (sanitizer != nullptr) ::setenv("ASAN_OPTIONS", saved.c_str(), 1);
}

// A reader that stops early ends the listing through SIGPIPE, as with any other tool: no message.
TEST_F(CalsheetRenderTest, ListingIntoAClosedPipeEndsQuietly) {
  int pipeEnds[2];
  ASSERT_EQ(::pipe2(pipeEnds, O_CLOEXEC), 0);  // the child gets only its end, as fd 1
  const std::string err = Input("stderr.txt");
  // Started as a shell starts a pipeline's commands, whatever the test runner does with SIGPIPE.
  test::Redirections intoPipe = Redirections();
  intoPipe.stderrPath = err;
  intoPipe.passedFd = pipeEnds[1];
  intoPipe.passedFdInChild = 1;
  test::Child child({CALSHEET_RENDER_PATH, "--print-holidays", "100:9999"},
                    test::InheritedEnvironment(), intoPipe);
  ::close(pipeEnds[1]);
  char first[11] = {};
  EXPECT_EQ(::read(pipeEnds[0], first, 10), 10);
  EXPECT_STREQ(first, "0100-01-01");
  ::close(pipeEnds[0]);
  const std::optional<int> status = child.WaitForEnd(test::Patience);
  ASSERT_TRUE(status);
  EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGPIPE) << *status;
  EXPECT_EQ(ReadAll(err), "");
}

TEST_F(CalsheetRenderTest, BadNationalAndListingOptions) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
      {{"--national", "laws", "-o", "x.png"},
       "bad value \"laws\" for --national: expected table or law"},
      {{"--print-holidays", "99"}, "bad years \"99\""},
      {{"--print-holidays", "2027:2026"}, "bad years \"2027:2026\""},
      {{"--print-holidays", "2026:"}, "bad years"},
      {{"--print-holidays", "2026", "-o", "x.png"}, "takes no other arguments"},
      {{"--print-national", "--holidays", "x.txt"}, "takes no other arguments"},
      {{"--print-national", "--print-holidays", "2026"}, "go alone"},
      {{"--format", "csv", "-o", "x.png"}, "--format goes only with --print-holidays"},
      {{"--format", "csv", "--print-national"}, "(not --format)"},
      {{"--print-holidays", "2026", "--format", "xml"}, "bad value \"xml\" for --format"},
      {{"--print-holidays", "2026", "--format"}, "needs a value"},
      {{"--names", "official", "--national", "law", "-o", "x.png"},
       "--names goes only with --print-holidays"},
      {{"--print-holidays", "2026", "--names", "official"},
       "--names goes only with --national law"},
      {{"--print-holidays", "2026", "--national", "table", "--names", "law"},
       "--names goes only with --national law"},
      {{"--print-holidays", "2026", "--national", "law", "--names", "cabinet"},
       "bad value \"cabinet\" for --names"},
  };
  for (const auto& [arguments, message] : cases) {
    const ToolRun run = RunTool(arguments);
    EXPECT_EQ(run.status, 2) << message;
    EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
  EXPECT_TRUE(WorkFolder().isEmpty());
}

}  // namespace
}  // namespace calsheet
