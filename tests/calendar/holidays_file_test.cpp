/*
 * Checks how a holidays file is judged as a whole. ReadHolidays turns bytes into entries with
 * findings, or into a problem when the text has lines that are not blank and none of them marks a
 * day; the choice of national table can decide which. ReadHolidaysFile does the same from a path
 * and puts the file's name into the message.
 */
#include "calendar/holidays_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace calsheet {
namespace {

TEST(ReadHolidays, RefusesTextOfWhichNoLineMarksADay) {
  struct Case {
    const char* name;
    std::string_view bytes;
    bool refused;
    std::size_t entries;  // when read
    std::size_t findings;
  };
  // Blank lines count as entries but give no finding: the last row has four lines, one of them
  // blank and one good, which leaves two findings.
  const Case cases[] = {
      {"empty file: no holidays", "", false, 0, 0},
      {"blank lines alone: no holidays", "\n  \n\t\n", false, 3, 0},
      {"notes in prose", "Usage: calsheet-render [OPTION]...\n  --year YEAR\n\n", true, 0, 2},
      {"slips that mark no day", "3/2  Doll festival\n13/01  x\n", true, 0, 2},
      {"a slip that marks its day is enough", "notes\n03/02 Doll festival\n", false, 2, 2},
      {"one good line among bad ones", "notes\n\n12/24  Eve\n02/30  x\n", false, 4, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto read = ReadHolidays(c.bytes, NationalTable::Table);
    // This has to stop the test on a mismatch, because std::get below throws when the variant
    // holds the other type.
    ASSERT_EQ(std::holds_alternative<HolidaysProblem>(read), c.refused);
    if (c.refused) {
      const HolidaysProblem& problem = std::get<HolidaysProblem>(read);
      EXPECT_EQ(problem.message,
                "marks no day: write each holiday on a line of its own as MM/DD, two blanks and "
                "its name");
      EXPECT_EQ(problem.findings.size(), c.findings);
      // The entries column is not compared for a refused row; its 0 is only a filler.
      continue;
    }
    const HolidaysFile& file = std::get<HolidaysFile>(read);
    EXPECT_EQ(file.entries.size(), c.entries);
    EXPECT_EQ(file.findings.size(), c.findings);
  }
}

// How the text was read goes with the entries, and with the findings of a refused file, whose
// quoted lines show the reading.
TEST(ReadHolidays, SaysHowTheTextWasRead) {
  // \x83 cannot begin a UTF-8 character, so this text can only be read as Shift_JIS.
  const auto read = ReadHolidays("12/24  \x83\x43\x83\x75\n", NationalTable::Table);
  ASSERT_TRUE(std::holds_alternative<HolidaysFile>(read));
  EXPECT_EQ(std::get<HolidaysFile>(read).encoding, HolidaysEncoding::ShiftJis);
  EXPECT_EQ(std::get<HolidaysFile>(read).entries, std::vector<HolidayEntry>{u"12/24  イブ"});
  const auto refused = ReadHolidays("\x83\x81\x83\x82\n", NationalTable::Table);
  ASSERT_TRUE(std::holds_alternative<HolidaysProblem>(refused));
  EXPECT_EQ(std::get<HolidaysProblem>(refused).encoding, HolidaysEncoding::ShiftJis);
  // Stops here if the list is empty, since front() on an empty vector is undefined.
  ASSERT_EQ(std::get<HolidaysProblem>(refused).findings.size(), 1u);
  EXPECT_EQ(std::get<HolidaysProblem>(refused).findings.front().message,
            "\"\xE3\x83\xA1\xE3\x83\xA2\" marks no day in any year");
  EXPECT_EQ(std::get<HolidaysFile>(ReadHolidays("12/24  Eve\n", NationalTable::Table)).encoding,
            HolidaysEncoding::Utf8);
}

TEST(ReadHolidays, TheLawsHolidayByItsNameMarksItsDay) {
  // 99/99 is no date, so with NationalTable::Table the line marks nothing and the file is refused.
  // With NationalTable::Law the name after the asterisk decides, and the same line is enough to
  // accept the file.
  constexpr std::string_view LawOnly = "99/99 *\xE5\xB1\xB1\xE3\x81\xAE\xE6\x97\xA5\n";
  EXPECT_TRUE(std::holds_alternative<HolidaysFile>(ReadHolidays(LawOnly, NationalTable::Law)));
  EXPECT_TRUE(std::holds_alternative<HolidaysProblem>(ReadHolidays(LawOnly, NationalTable::Table)));
}

TEST(ReadHolidaysFile, NamesTheFileInEveryProblem) {
  const std::string folder = ::testing::TempDir();
  const std::string notes = folder + "/notes \xE9.txt";  // a Latin-1 byte in the name
  std::FILE* file = std::fopen(notes.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fputs("buy milk\n", file);
  // Closing flushes the text to the file before ReadHolidaysFile opens the same path.
  std::fclose(file);
  const auto refused = ReadHolidaysFile(notes, NationalTable::Table);
  ASSERT_TRUE(std::holds_alternative<HolidaysProblem>(refused));
  // The name as messages show paths: the Latin-1 byte escaped.
  EXPECT_EQ(std::get<HolidaysProblem>(refused).message.rfind(
                "holidays file \"" + folder + "/notes \\xE9.txt\" marks no day: ", 0),
            0u)
      << std::get<HolidaysProblem>(refused).message;
  const auto missing = ReadHolidaysFile(folder + "/none.txt", NationalTable::Table);
  ASSERT_TRUE(std::holds_alternative<HolidaysProblem>(missing));
  // rfind from position 0 can match only at the very start, so a result of 0 means the message
  // begins with this text; whatever follows it is left open.
  EXPECT_EQ(std::get<HolidaysProblem>(missing).message.rfind("cannot open holidays file", 0), 0u);
  std::remove(notes.c_str());
}

}  // namespace
}  // namespace calsheet
