// The settings file as calsheet-render reads it, and the note on the built-in table's year.
#include <unistd.h>

#include <QDir>
#include <QFileInfo>

#include "tests/app/render_tool_fixture.h"

namespace calsheet {
namespace {

// The whole error text of a run that lists 2027 with no table chosen. It is compared for equality,
// so an extra line fails too. NoteOnTheBuiltInTablesYear builds the same sentence from pieces
// around the year, so a change of wording has to be made in both places.
const std::string NoteOf2027 =
    "calsheet-render: note: the built-in table holds the national holidays of 2001; --national "
    "law gives those of 2027 (or national = law in calsheet.conf)\n";

// Takes three reference listings with the table named on the command line, then repeats the
// listing with the choice left to the settings file and compares the complete output. The
// references can't depend on a settings file, because an option outranks it, which one of the
// cases checks as well.
TEST_F(CalsheetRenderTest, SettingsFileChoosesTheNationalTable) {
  // Told apart by their listings of 2027: the law has 02-23, the table 12-23.
  const std::string law = RunTool({"--national", "law", "--print-holidays", "2027"}).out;
  const std::string table = RunTool({"--national", "table", "--print-holidays", "2027"}).out;
  // Without these two dates the references would not show which table answered, and the
  // comparisons below would mean little, so the test stops here.
  ASSERT_NE(law.find("2027-02-23"), std::string::npos);
  ASSERT_NE(table.find("2027-12-23"), std::string::npos);
  const std::string official =
      RunTool({"--national", "law", "--names", "official", "--print-holidays", "2027"}).out;

  // A case's out refers to one of the local listings above, which therefore have to outlive the
  // array. An empty err means that the run must print nothing at all on standard error.
  struct Case {
    const char* what;
    std::optional<std::string> settings;  // none: no file
    std::vector<std::string> arguments;
    const std::string& out;
    std::string err;
  };
  // Names no table, so the settings file or the default decides; tableListing below settles it by
  // option.
  const std::vector<std::string> listing{"--print-holidays", "2027"};
  const std::vector<std::string> tableListing{"--national", "table", "--print-holidays", "2027"};
  const Case cases[] = {
      {"no file", std::nullopt, listing, table, NoteOf2027},
      {"law", "national = law\n", listing, law, ""},
      {"table", "# chosen\nnational=table\n", listing, table, ""},
      {"bad lines named, the rest applied",
       "colour = red\nnational = sometimes\n\nnational law\nnational = law\n",
       listing,
       law,
       "calsheet-render: calsheet.conf:1: unknown key \"colour\"\n"
       "calsheet-render: calsheet.conf:2: bad value \"sometimes\" for national: expected table "
       "or law\n"
       "calsheet-render: calsheet.conf:4: expected key = value, not \"national law\"\n"},
      {"the command line over the file", "national = law\n", tableListing, table, ""},
      // The published names exist for the law only; the file's law is enough for them.
      {"--names under the file's law", "national = law\n",
       {"--names", "official", "--print-holidays", "2027"}, official, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the file of the case before, as a case without settings writes none. A false result,
    // when there is nothing to remove, does not matter.
    QFile::remove(QString::fromStdString(SettingsFile()));
    if (c.settings) WriteSettings(*c.settings);
    const ToolRun run = RunTool(c.arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
  }
}

TEST_F(CalsheetRenderTest, SettingsFileWhereXdgConfigHomeIsRelativeIsHomes) {
  // A relative XDG_CONFIG_HOME is not taken, even where it names a folder from the current one.
  WriteSettings("national = table\n", work_.filePath("config/calsheet/calsheet.conf").toStdString());
  // The two files choose opposite tables, so the listing tells which one was read. The empty error
  // text alone could not, since either choice silences the note.
  WriteSettings("national = law\n");  // under HOME
  configHome_ = "config";
  const ToolRun run = RunTool({"--print-holidays", "2027"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_NE(run.out.find("2027-02-23"), std::string::npos) << run.out;
}

TEST_F(CalsheetRenderTest, SettingsFileThatCannotBeReadIsNamedAndIgnored) {
  // mkpath makes the last part of the path a folder too, so a folder stands where the file should
  // be. Unlike a file without read permission, this also fails for root.
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(SettingsFile())));
  const ToolRun run = RunTool({"--national", "law", "--print-national"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "calsheet-render: cannot read settings file \"" + SettingsFile() +
                         "\": Is a directory; it is ignored\n");
  EXPECT_EQ(run.out, RunTool({"--national", "law", "--print-national"}).out);
}

// Read as every text file is, within its bound: a settings file that never ends is named at once.
TEST_F(CalsheetRenderTest, SettingsFileThatNeverEndsIsNamedAndIgnored) {
  // Only the parent folder is made here, because symlink fails if its own name already exists.
  ASSERT_TRUE(QDir().mkpath(QFileInfo(QString::fromStdString(SettingsFile())).path()));
  // Reading /dev/zero never comes to an end, and its reported size is 0, so a check of the size
  // beforehand would not notice it. Only a limit on the bytes actually read stops the run.
  ASSERT_EQ(::symlink("/dev/zero", SettingsFile().c_str()), 0);
  const ToolRun run = RunTool({"--national", "law", "--print-national"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "calsheet-render: settings file \"" + SettingsFile() +
                         "\" is larger than 16 MiB; it is ignored\n");
}

// Only where the 2001 table answered unasked for another year, after the run went through.
TEST_F(CalsheetRenderTest, NoteOnTheBuiltInTablesYear) {
  WriteInput("holidays.txt", "01/01 *元日\n");
  // Cut off just before the year, so that the same text serves both to search for a note of any
  // year and to build the exact one expected.
  const std::string note = "calsheet-render: note: the built-in table holds the national "
                           "holidays of 2001; --national law gives those of ";
  const std::string tail = " (or national = law in calsheet.conf)\n";
  struct Case {
    std::vector<std::string> arguments;
    std::optional<std::string> settings;
    int status;
    std::optional<int> year;  // the note's, or none
  };
  // The years 2000 to 2002 raise no note in these cases. Fifteen months from 2002-11 run to
  // 2004-01, and the note names 2003, the first year beyond that range; two months from 1999-12
  // name 1999. A --holidays file or a chosen table silences the note.
  const Case cases[] = {
      {{"--year", "2027", "--month", "03", "-o", "a.png"}, {}, 0, 2027},
      {{"--year", "2001", "--month", "03", "-o", "a.png"}, {}, 0, {}},
      // The first year outside the table's, once for the run.
      {{"--year", "2002", "--month", "11", "--count", "15", "-o", "%Y-%m.png"}, {}, 0, 2003},
      {{"--year", "1999", "--month", "12", "--count", "2", "-o", "%Y-%m.png"}, {}, 0, 1999},
      {{"--print-holidays", "2000:2002"}, {}, 0, {}},
      {{"--print-holidays", "2001:2005"}, {}, 0, 2003},
      {{"--print-holidays", "1990"}, {}, 0, 1990},
      {{"--national", "table", "--print-holidays", "2027"}, {}, 0, {}},
      {{"--print-holidays", "2027"}, "national = table\n", 0, {}},
      {{"--print-holidays", "2027"}, "national = law\n", 0, {}},
      {{"--holidays", Input("holidays.txt"), "--print-holidays", "2027"}, {}, 0, {}},
      {{"--holidays", Input("holidays.txt"), "--year", "2027", "-o", "b.png"}, {}, 0, {}},
      {{"--print-national"}, {}, 0, {}},
      // Never beside an error.
      {{"--year", "2027", "--month", "03", "-o", "missing/a.png"}, {}, 1, {}},
      {{"--year", "2027", "--month", "13", "-o", "a.png"}, {}, 2, {}},
      {{"--holidays", Input("absent.txt"), "--print-holidays", "2027"}, {}, 2, {}},
  };
  for (const Case& c : cases) {
    std::string what;
    for (const std::string& argument : c.arguments) what += argument + " ";
    SCOPED_TRACE(what + (c.settings ? *c.settings : ""));
    QFile::remove(QString::fromStdString(SettingsFile()));
    if (c.settings) WriteSettings(*c.settings);
    const ToolRun run = RunTool(c.arguments);
    EXPECT_EQ(run.status, c.status) << run.err;
    // Searches for the beginning alone, since a failed run has an error message of its own there
    // and only the note must be missing.
    const std::size_t at = run.err.find(note);
    if (!c.year) {
      EXPECT_EQ(at, std::string::npos) << run.err;
      continue;
    }
    // The only line, after everything else.
    EXPECT_EQ(run.err, note + std::to_string(*c.year) + tail);
  }
}

// The note leaves the files and the listing as they were.
TEST_F(CalsheetRenderTest, NoteChangesNoOutput) {
  const ToolRun unchosen = RunTool({"--year", "2027", "--month", "01", "--count", "2", "-o", "a-%Y-%m.png"});
  const ToolRun chosen = RunTool({"--national", "table", "--year", "2027", "--month", "01", "--count", "2", "-o",
                                  "b-%Y-%m.png"});
  ASSERT_EQ(unchosen.status, 0);
  ASSERT_EQ(chosen.status, 0);
  // Makes sure that the first run did print the note; otherwise the comparisons below would set
  // two silent runs side by side and prove nothing about it.
  EXPECT_FALSE(unchosen.err.empty());
  EXPECT_EQ(chosen.err, "");
  for (const char* month : {"2027-01", "2027-02"}) {
    EXPECT_EQ(ReadAll(Output((std::string("a-") + month + ".png").c_str()).toStdString()),
              ReadAll(Output((std::string("b-") + month + ".png").c_str()).toStdString()));
  }
  EXPECT_EQ(RunTool({"--print-holidays", "2027", "--format", "csv"}).out,
            RunTool({"--national", "table", "--print-holidays", "2027", "--format", "csv"}).out);
}

}  // namespace
}  // namespace calsheet
