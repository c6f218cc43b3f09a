// Runs of the tool made one after another in one process, as a program embedding the run would.
#include "app/calsheet-render/render_run.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "calendar/text_encoding.h"
#include "render/digit_font.h"

namespace calsheet::render_tool {
namespace {

class RenderRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitDigitFont();
    folder_ =
        std::filesystem::temp_directory_path() / ("render_run_test." + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // The file of September 6440 after a run of `count` sheets from yearText/09.
  std::string September6440After(const char16_t* yearText, std::int32_t count = 1) {
    SheetRequest request;
    request.yearText = yearText;
    request.monthText = u"09";
    request.count = count;
    request.format = FileFormat::Bmp;
    request.output = std::get<OutputPattern>(OutputPattern::Read((folder_ / "%Y-%m.bmp").string()));
    EXPECT_EQ(RenderSheets(request, {}).exitStatus, ExitWritten);
    std::ifstream file(folder_ / "6440-09.bmp", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

  std::filesystem::path folder_;
};

// September 6440 finds no crossing: its autumnal day is the one stored by the sheets before it in
// the same run, and a run starts with none, whatever runs came before it in the process.
TEST_F(RenderRunTest, EachRunStartsWithoutTheEquinoxDaysOfAnother) {
  const std::string alone = September6440After(u"6440");
  ASSERT_FALSE(alone.empty());
  const std::string afterItsOwn6439 = September6440After(u"6439", 13);
  EXPECT_NE(afterItsOwn6439, alone);  // the run kept 6439's day from sheet to sheet
  September6440After(u"2001");
  EXPECT_EQ(September6440After(u"6440"), alone);
  EXPECT_EQ(September6440After(u"6439", 13), afterItsOwn6439);
}

}  // namespace
}  // namespace calsheet::render_tool
