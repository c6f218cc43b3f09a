// The sheet's drawing against the step-by-step reference, pixel for pixel, over many months, every
// combination of the four options, several backgrounds and holiday lists.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calendar/text_encoding.h"
#include "render/digit_font.h"
#include "render/month_sheet.h"
#include "tests/render/canvas_text.h"
#include "tests/render/reference_sheet.h"

namespace calsheet {
namespace {

using testing::ReferenceDrawSheet;

SheetOptions OptionsOf(int bits) {
  return {(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0};
}

RgbImage NoisePicture(std::int32_t width, std::int32_t height) {
  RgbImage picture{width, height, {}};
  std::uint32_t state = 12345;
  for (std::int32_t i = 0; i < width * height; ++i) {
    state = state * 1103515245 + 12345;
    picture.pixels.push_back({static_cast<std::uint8_t>(state >> 24),
                              static_cast<std::uint8_t>(state >> 16),
                              static_cast<std::uint8_t>(state >> 8)});
  }
  return picture;
}

struct Background {
  const char* name;
  Rgb colour;
  BackgroundPicture picture;
};

const std::vector<Background>& Backgrounds() {
  static const std::vector<Background> all{
      {"grey", testing::TestBackground, std::nullopt},
      {"white", White, std::nullopt},
      {"black", Black, std::nullopt},
      {"picture over the canvas", Blue, NoisePicture(101, 96)},
      {"picture smaller than the canvas", Red, NoisePicture(40, 30)},
  };
  return all;
}

struct HolidaySet {
  const char* name;
  std::vector<HolidayEntry> entries;
};

const std::vector<HolidaySet>& HolidaySets() {
  static const std::vector<HolidaySet> all{
      {"none", {}},
      {"national", {NationalHolidayTable.begin(), NationalHolidayTable.end()}},
      {"custom and odd",
       {u"03/02  Saturday", u"06/30  Sunday", u"02/29  leap", u"12/31  last", u"1/5  short",
        u"13/01  no month", u"05/2MO*rule", u""}},
  };
  return all;
}

class SheetSweepTest : public ::testing::Test {
 protected:
  void SetUp() override { InitDigitFont(); }

  // Draws one sheet both ways the sheet is drawn, over a canvas that holds the sheet before, and
  // compares each with the reference.
  void ExpectSameAsReference(const Background& background, const SheetOptions& options,
                             std::u16string_view year, std::u16string_view month,
                             const std::vector<HolidayEntry>& entries) {
    SheetCanvas expected(background.colour);
    ResetCanvas(expected, background.picture);
    const auto caption = ReferenceDrawSheet(expected, options, year, month, entries);

    SheetCanvas combined(background.colour);
    combined.WritablePixels() = before_.AllPixels();
    EXPECT_EQ(ResetAndDrawSheet(combined, background.picture, options, year, month,
                                ReadHolidayFields(entries), memory_),
              caption);
    ASSERT_EQ(combined.AllPixels(), expected.AllPixels()) << "reset and drawn in one call";

    SheetCanvas separate(background.colour);
    separate.WritablePixels() = before_.AllPixels();
    ResetCanvas(separate, background.picture);
    EXPECT_EQ(DrawSheet(separate, options, year, month, entries), caption);
    ASSERT_EQ(separate.AllPixels(), expected.AllPixels()) << "reset, then drawn";

    before_ = expected;
  }

  SheetCanvas before_{White};
  DrawingMemory memory_;  // as a run's, from sheet to sheet
};

// 14 years give every weekday for the first of every month, both lengths of February, and the
// national table's moving days in many places. The backgrounds and holiday lists rotate with the
// month, so that each meets every option.
TEST_F(SheetSweepTest, EveryMonthOfFourteenYearsInEveryOptionCombination) {
  for (int bits = 0; bits < 16; ++bits) {
    std::size_t sheet = 0;
    for (int year = 2011; year <= 2024; ++year) {
      for (int month = 1; month <= 12; ++month, ++sheet) {
        const std::u16string yearText = Utf8ToUtf16(std::to_string(year));
        const std::u16string monthText =
            Utf8ToUtf16((month < 10 ? "0" : "") + std::to_string(month));
        const Background& background = Backgrounds()[sheet % Backgrounds().size()];
        const HolidaySet& holidays = HolidaySets()[sheet % HolidaySets().size()];
        SCOPED_TRACE(std::to_string(year) + "/" + std::to_string(month) + ", options " +
                     std::to_string(bits) + ", " + background.name + ", holidays " + holidays.name);
        ExpectSameAsReference(background, OptionsOf(bits), yearText, monthText, holidays.entries);
        if (HasFatalFailure()) return;
      }
    }
  }
}

// The one-call drawing keeps what it can from the sheet before; each single change of an option
// or of the background must show. A Gray code flips one option at a time.
TEST_F(SheetSweepTest, EachChangeOfAnOptionOrTheBackgroundShows) {
  constexpr int GrayCode[16] = {0, 1, 3, 2, 6, 7, 5, 4, 12, 13, 15, 14, 10, 11, 9, 8};
  const HolidaySet& national = HolidaySets()[1];
  for (const Background& background : Backgrounds()) {
    for (const int bits : GrayCode) {
      SCOPED_TRACE(std::string(background.name) + ", options " + std::to_string(bits));
      ExpectSameAsReference(background, OptionsOf(bits), u"2024", u"03", national.entries);
      if (HasFatalFailure()) return;
    }
  }
  for (const int bits : GrayCode) {
    for (const Background& background : Backgrounds()) {
      SCOPED_TRACE(std::string(background.name) + " after another, options " +
                   std::to_string(bits));
      ExpectSameAsReference(background, OptionsOf(bits), u"2024", u"05", national.entries);
      if (HasFatalFailure()) return;
    }
  }
}

// Box texts as typed: short and padded months, the first and last years, and texts that form no
// first day (the grid alone), with every background, holiday list and option.
TEST_F(SheetSweepTest, OddBoxTextsWithEverything) {
  struct Texts {
    std::u16string_view year, month;
  };
  const Texts texts[] = {{u"2024", u"3"},  {u"2024", u"003"}, {u"0100", u"01"}, {u"100", u"1"},
                         {u"9999", u"12"}, {u"999", u"2"},    {u"2000", u"02"}, {u"1900", u"2"},
                         {u"2024", u"13"}, {u"2024", u""},    {u"", u"03"},     {u"20 24", u"03"},
                         {u"2024", u"-1"}, {u"2024", u"3.0"}, {u"2024", u"ab"}};
  for (int bits = 0; bits < 16; ++bits) {
    for (const Background& background : Backgrounds()) {
      for (const HolidaySet& holidays : HolidaySets()) {
        for (const Texts& t : texts) {
          SCOPED_TRACE("year \"" + Utf16ToUtf8(t.year) + "\", month \"" + Utf16ToUtf8(t.month) +
                       "\", options " + std::to_string(bits) + ", " + background.name +
                       ", holidays " + holidays.name);
          ExpectSameAsReference(background, OptionsOf(bits), t.year, t.month, holidays.entries);
          if (HasFatalFailure()) return;
        }
      }
    }
  }
}

}  // namespace
}  // namespace calsheet
