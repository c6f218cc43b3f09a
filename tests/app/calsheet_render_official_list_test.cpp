// calsheet-render --official-list: the government's list as published and as saved again, its
// days through the listings and the sheets, its bad lines, and the option without the law.
#include <gtest/gtest.h>
#include <iconv.h>

#include <QImage>
#include <string>
#include <vector>

#include "calendar/holiday_fields.h"
#include "calendar/official_list.h"
#include "render/month_sheet.h"
#include "tests/app/render_tool_fixture.h"

namespace calsheet {
namespace {

// UTF-8 text as CP932 bytes, by the C library's converter; empty when some character has none.
std::string Cp932Of(const std::string& utf8) {
  // iconv_open takes the target encoding first, then the source. A C library without a CP932
  // converter returns -1 cast to the handle type, and the result is then empty too.
  const iconv_t converter = iconv_open("CP932", "UTF-8");
  if (converter == reinterpret_cast<iconv_t>(-1)) return {};
  // Room for the worst case: a character takes at least one byte in UTF-8 and at most two in
  // CP932. 元日 is 6 bytes of UTF-8, so the buffer has 12, of which 4 are used.
  std::string out(utf8.size() * 2, '\0');
  char* in = const_cast<char*>(utf8.data());
  std::size_t inLeft = utf8.size();
  char* to = out.data();
  std::size_t outLeft = out.size();
  // iconv moves both pointers and counts both remainders down as it goes, so afterwards outLeft is
  // the part of the buffer that was not filled.
  const std::size_t done = iconv(converter, &in, &inLeft, &to, &outLeft);
  iconv_close(converter);
  // The converter is closed before this check, so that the failing return releases it as well.
  if (done == static_cast<std::size_t>(-1) || inLeft != 0) return {};
  out.resize(out.size() - outLeft);
  return out;
}

// The checked-in list as the Cabinet Office publishes it: its two comment lines dropped, CP932,
// CRLF.
std::string PublishedForm(const std::string& checkedIn) {
  // Works on UTF-8 text and converts once at the end, so the '#' test and the line split never
  // meet a CP932 trail byte.
  std::string text;
  std::size_t start = 0;
  while (start < checkedIn.size()) {
    // A last line without a newline makes find return npos; the minimum cuts it at the end of the
    // text, and start then passes the end and stops the loop.
    const std::size_t end = std::min(checkedIn.find('\n', start), checkedIn.size());
    const std::string line = checkedIn.substr(start, end - start);
    if (!line.starts_with("#")) text += line + "\r\n";
    start = end + 1;
  }
  return Cp932Of(text);
}

// Moves 山の日, adds a one-off day, lists 文化の日 twice and covers 2028, which the law computes.
constexpr const char* SmallList =
    "国民の祝日・休日月日,国民の祝日・休日名称\n"
    "2026/1/1,元日\n"
    "2026/8/10,山の日\n"
    "2026/8/11,休日\n"
    "2026/11/3,文化の日\n"
    "2026/11/3,記念の日\n"
    "2028/7/21,特別の休日\n";

// What --print-holidays gives for SmallList: dates padded to two digits, and the two names of
// 2026-11-03 joined on one line with "; ". Nothing stands here for 2027, which SmallList leaves
// out.
constexpr const char* SmallListing =
    "2026-01-01\t元日\n"
    "2026-08-10\t山の日\n"
    "2026-08-11\t休日\n"
    "2026-11-03\t文化の日; 記念の日\n"
    "2028-07-21\t特別の休日\n";

// Expects text with bare newlines; a CR already there would be doubled.
std::string Crlf(const std::string& text) {
  std::string out;
  for (const char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return out;
}

// The law with its official names is the reference. Both forms of the list must print exactly the
// same text over 1955 to 2027, so a day or name that differs in either source fails here.
TEST_F(CalsheetRenderTest, ThePublishedListGivesTheDaysAndNamesOfTheLawsCheckedYears) {
  const std::string checkedIn = ReadAll(CALSHEET_TEST_DATA "/national-holidays-1955-2027.csv");
  const std::string published = PublishedForm(checkedIn);
  ASSERT_FALSE(published.empty());
  WriteInput("syukujitsu.csv", published);
  WriteInput("resaved.csv", checkedIn);
  const ToolRun law =
      RunTool({"--national", "law", "--names", "official", "--print-holidays", "1955:2027"});
  ASSERT_EQ(law.status, 0) << law.err;
  for (const char* file : {"syukujitsu.csv", "resaved.csv"}) {
    SCOPED_TRACE(file);
    // No --names here: the expected names are those of the reference run, which asked for the
    // official ones.
    const ToolRun listed = RunTool(
        {"--national", "law", "--official-list", Input(file), "--print-holidays", "1955:2027"});
    ASSERT_EQ(listed.status, 0) << listed.err;
    // The saved copy's two comment lines are named and left out; the published form has none.
    EXPECT_EQ(listed.err.empty(), std::string(file) == "syukujitsu.csv") << listed.err;
    EXPECT_EQ(listed.out, law.out);
  }
}

TEST_F(CalsheetRenderTest, ASmallListInEitherEncodingGivesItsDaysUnderEitherNames) {
  // One file has the published encoding and line ends, the other is UTF-8 with a byte order mark
  // and bare newlines; SmallList is the content of both.
  WriteInput("cp932.csv", Cp932Of(Crlf(SmallList)));
  WriteInput("bom.csv", std::string("\xEF\xBB\xBF") + SmallList);
  // Run without the list and without --names, this gives the lines expected for 2027 when the
  // names are the law's.
  const ToolRun law = RunTool({"--national", "law", "--print-holidays", "2027"});
  for (const char* file : {"cp932.csv", "bom.csv"}) {
    for (const char* names : {"law", "official"}) {
      SCOPED_TRACE(std::string(file) + " " + names);
      const ToolRun run = RunTool({"--national", "law", "--official-list", Input(file), "--names",
                                   names, "--print-holidays", "2026:2028"});
      ASSERT_EQ(run.status, 0) << run.err;
      EXPECT_EQ(run.err, "");
      // 2027 is not listed: the law's own, between the list's years.
      const std::string listing = SmallListing;
      // The first 2028 line is where 2027 belongs: the text before it is all of 2026, the text
      // from it on is 2028.
      const std::size_t split = listing.find("2028-");
      // The list's own names stay the same under both values of --names. The choice shows in 2027
      // alone, so that part comes from a run of the law with the same kind of names.
      EXPECT_EQ(run.out,
                listing.substr(0, split) +
                    (std::string(names) == "law" ? law.out
                                                 : RunTool({"--national", "law", "--names",
                                                            "official", "--print-holidays", "2027"})
                                                       .out) +
                    listing.substr(split));
    }
  }
}

TEST_F(CalsheetRenderTest, ASheetMarksTheListsDays) {
  WriteInput("bom.csv", std::string("\xEF\xBB\xBF") + SmallList);
  const ToolRun run = RunTool({"--national", "law", "--official-list", Input("bom.csv"), "--year",
                               "2026", "--month", "08", "-o", "august.png"});
  ASSERT_EQ(run.status, 0) << run.err;
  // Reads the same bytes as the file given to the tool. If the reader returned its other
  // alternative, std::get would throw and fail the test.
  auto read = law::ReadOfficialList(std::string("\xEF\xBB\xBF") + SmallList);
  const auto list = std::get<law::OfficialListRead>(read).list;
  // Draws August 2026 through the library with the law's table and the given list; null stands for
  // no list.
  const auto sheet = [&](std::shared_ptr<const law::OfficialList> with) {
    SheetCanvas canvas(White);
    DrawingMemory memory;
    ResetAndDrawSheet(canvas, std::nullopt, {}, u"2026", u"08",
                      ReadHolidayFields(SortedNationalEntries(NationalTable::Law),
                                        NationalTable::Law, std::move(with)),
                      memory);
    return canvas;
  };
  const SheetCanvas expected = sheet(list);
  // Without this difference the comparison below would also pass for a tool that ignored the list.
  ASSERT_FALSE(expected.AllPixels() ==
               sheet(nullptr).AllPixels());  // 08/10 is red only with the list
  const QImage decoded = QImage(Output("august.png")).convertToFormat(QImage::Format_RGB32);
  // A missing or unreadable file gives a null image, which has to stop the test before its pixels
  // are read.
  ASSERT_FALSE(decoded.isNull());
  // Gathers the result over the whole sheet, so that a mismatch gives one failure instead of one
  // for each pixel.
  bool same = true;
  for (int y = 0; y < SheetCanvas::Height; ++y) {
    for (int x = 0; x < SheetCanvas::Width; ++x) {
      const Rgb want = expected.PixelAt(x, y);
      same = same && decoded.pixel(x, y) == qRgb(want.r, want.g, want.b);
    }
  }
  EXPECT_TRUE(same);
}

TEST_F(CalsheetRenderTest, BadLinesOfTheListAreNamedAndTheRestIsUsed) {
  const std::string folder = inputs_.path().toStdString() + "/";
  // A Latin-1 name, kept as the bytes given and shown escaped.
  const std::string path = folder + "liste-f\xEAtes.csv";
  if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
    std::fputs("2026/1/1,元日\n2026/2/30,no day\n2026/5/5,\n", file);
    std::fclose(file);
  }
  const ToolRun run =
      RunTool({"--national", "law", "--official-list", path, "--print-holidays", "2026"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "2026-01-01\t元日\n");
  // The doubled backslash makes this the four characters \xEA, as the message shows them, where
  // the path itself holds the single byte.
  const std::string shown = folder + "liste-f\\xEAtes.csv";
  EXPECT_EQ(run.err, "calsheet-render: " + shown + ":2: no day 2026/2/30 in the years 100-9999\n" +
                         "calsheet-render: " + shown + ":3: no name for 2026/5/5\n");

  WriteInput("none.csv", "国民の祝日・休日月日,国民の祝日・休日名称\r\n2026-01-01,元日\r\n");
  // The refusal has to come on both routes, the listing and the drawing of a sheet.
  for (const std::vector<std::string>& use :
       {std::vector<std::string>{"--print-holidays", "2026"},
        std::vector<std::string>{"--year", "2026", "-o", "x.png"}}) {
    std::vector<std::string> arguments{"--national", "law", "--official-list", Input("none.csv")};
    arguments.insert(arguments.end(), use.begin(), use.end());
    const ToolRun refused = RunTool(arguments);
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.out, "");
    EXPECT_NE(refused.err.find(":2: not a line of the form Y/M/D,NAME\n"), std::string::npos);
    EXPECT_NE(refused.err.find("calsheet-render: official list \"" + Input("none.csv") +
                               "\" holds no line of the form Y/M/D,NAME\n"),
              std::string::npos)
        << refused.err;
  }
  // Holds for the whole test: the listings write no file, and the refused drawing left no x.png
  // behind.
  EXPECT_TRUE(WorkFolder().isEmpty());
}

// Tries the list with no --national at all and with the built-in table named, once for a listing
// and once for a sheet.
TEST_F(CalsheetRenderTest, TheListGoesOnlyWithTheLaw) {
  WriteInput("bom.csv", std::string("\xEF\xBB\xBF") + SmallList);
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--official-list", Input("bom.csv"), "--print-holidays", "2026"},
        std::vector<std::string>{"--national", "table", "--official-list", Input("bom.csv"),
                                 "--year", "2026", "-o", "x.png"}}) {
    const ToolRun run = RunTool(arguments);
    EXPECT_EQ(run.status, 2);
    // rfind from position 0 can match only at the start, so the message must begin with this text.
    EXPECT_EQ(run.err.rfind("calsheet-render: --official-list goes only with --national law", 0),
              0u)
        << run.err;
  }
  // The first refused command with --national law added succeeds, which shows that the file was
  // not the cause of the refusals.
  EXPECT_EQ(RunTool({"--national", "law", "--official-list", Input("bom.csv"), "--print-holidays",
                     "2026"})
                .status,
            0);
}

}  // namespace
}  // namespace calsheet
