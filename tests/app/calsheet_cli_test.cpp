// calsheet run as a process with no display to reach: what it answers before any window exists.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/child_process.h"

namespace {

struct ProgramRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Where the child's standard output goes.
enum class Out { File, Full, Closed };

struct Launch {
  std::vector<std::string> environment;  // added to the cleaned environment
  Out out = Out::File;
};

// Without DISPLAY or WAYLAND_DISPLAY and with the X11 platform asked for, creating the
// application object would fail, so a printed answer proves that none was made.
ProgramRun Start(const std::string& program, const std::vector<std::string>& arguments,
                 const Launch& launch = {}) {
  calsheet::test::Environment environment{"QT_QPA_PLATFORM=xcb"};
  for (const std::string& entry : calsheet::test::InheritedEnvironment()) {
    if (!entry.starts_with("DISPLAY=") && !entry.starts_with("WAYLAND_DISPLAY=") &&
        !entry.starts_with("QT_QPA_PLATFORM=")) {
      environment.push_back(entry);
    }
  }
  environment.insert(environment.end(), launch.environment.begin(), launch.environment.end());
  std::vector<std::string> argv{program};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  calsheet::test::Redirections redirections;
  if (launch.out == Out::Full) redirections.stdoutPath = "/dev/full";
  redirections.stdoutClosed = launch.out == Out::Closed;
  const calsheet::test::ToolResult result =
      calsheet::test::RunTool(argv, environment, redirections);
  return {result.ExitStatus(), result.out, result.err};
}

TEST(CalsheetCommandLine, HelpNeedsNoDisplay) {
  const ProgramRun run = Start(CALSHEET_PATH, {"--help"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.rfind("Usage:\n  calsheet [--national table|law]", 0), 0u) << run.out;
  EXPECT_NE(run.out.find("--version"), std::string::npos) << run.out;
  EXPECT_EQ(run.err, "");
}

// Both programs' help fits a terminal of 80 columns, and -h asks for it too.
TEST(CalsheetCommandLine, HelpFitsEightyColumns) {
  for (const char* program : {CALSHEET_PATH, CALSHEET_RENDER_PATH}) {
    SCOPED_TRACE(program);
    const ProgramRun help = Start(program, {"--help"});
    EXPECT_EQ(help.status, 0) << help.err;
    EXPECT_EQ(Start(program, {"-h"}).out, help.out);
    std::size_t start = 0;
    for (std::size_t end; (end = help.out.find('\n', start)) != std::string::npos;
         start = end + 1) {
      EXPECT_LE(end - start, 80u) << help.out.substr(start, end - start);
    }
  }
}

// One line naming the problem and a hint, as calsheet-render answers, not the whole usage.
TEST(CalsheetCommandLine, BadUsageExitsTwoWithOneLineAndAHint) {
  for (const char* argument : {"--frobnicate", "picture.png"}) {
    SCOPED_TRACE(argument);
    const ProgramRun run = Start(CALSHEET_PATH, {argument});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("calsheet: ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find(argument), std::string::npos) << run.err;
    const std::string hint = " (see calsheet --help)\n";
    ASSERT_GE(run.err.size(), hint.size());
    EXPECT_EQ(run.err.substr(run.err.size() - hint.size()), hint) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
}

// A holidays file that cannot be read: one line naming it, status 2 and no window, answered
// before a display is looked for.
TEST(CalsheetCommandLine, UnreadableHolidaysFileIsOneLineAndStatusTwo) {
  char folder[] = "/tmp/calsheet-cli-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string missing = std::string(folder) + "/missing.txt";
  const std::string latin1 = std::string(folder) + "/latin1.txt";
  std::FILE* file = std::fopen(latin1.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fputs("12/24  No\xEBl\n", file);
  std::fclose(file);
  struct Case {
    std::string path;
    const char* reason;
  };
  for (const Case& c :
       {Case{missing, "cannot open holidays file"}, Case{folder, "cannot read holidays file"},
        Case{latin1, "is neither UTF-8 nor Shift_JIS (CP932) text"}}) {
    SCOPED_TRACE(c.path);
    const ProgramRun run = Start(CALSHEET_PATH, {"--holidays", c.path});
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("calsheet: ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.path), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
  std::remove(latin1.c_str());
  rmdir(folder);
}

// The lines of a holidays file that mark no day are named as calsheet-render names them, before
// the window opens (here it cannot, having no display).
TEST(CalsheetCommandLine, HolidaysFileLinesThatMarkNoDayAreNamed) {
  char folder[] = "/tmp/calsheet-cli-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string path = std::string(folder) + "/holidays.txt";
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fputs("01/01  New Year\n02/30  never\n", file);
  std::fclose(file);
  const ProgramRun run = Start(CALSHEET_PATH, {"--holidays", path});
  EXPECT_EQ(run.status, 1) << run.err;
  const std::string warning =
      "calsheet: " + path + ":2: \"02/30  never\": February has no day 30\n";
  EXPECT_EQ(run.err.rfind(warning, 0), 0u) << run.err;
  EXPECT_NE(run.err.find("\ncalsheet: cannot open a display: "), std::string::npos) << run.err;

  // A file whose lines mark no day is refused before any display is asked for.
  file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fputs("buy milk\n", file);
  std::fclose(file);
  const ProgramRun refused = Start(CALSHEET_PATH, {"--holidays", path});
  EXPECT_EQ(refused.status, 2) << refused.err;
  EXPECT_EQ(refused.err, "calsheet: " + path + ":1: \"buy milk\" marks no day in any year\n" +
                             "calsheet: holidays file \"" + path +
                             "\" marks no day: write each holiday on a line of its own as MM/DD, "
                             "two blanks and its name\n");
  std::remove(path.c_str());
  rmdir(folder);
}

// A Shift_JIS file is read, and said to be, ahead of its findings, as calsheet-render says it.
TEST(CalsheetCommandLine, AShiftJisHolidaysFileIsReadAndSaidToBe) {
  char folder[] = "/tmp/calsheet-cli-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string path = std::string(folder) + "/sjis.txt";
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fputs("12/24  \x83\x43\x83\x75\r\n02/30  \x83\x81\x83\x82\r\n", file);
  std::fclose(file);
  const ProgramRun run = Start(CALSHEET_PATH, {"--holidays", path});
  EXPECT_EQ(run.status, 1) << run.err;  // read, then no display to open
  EXPECT_EQ(run.err.rfind("calsheet: " + path + ": read as Shift_JIS (CP932)\ncalsheet: " + path +
                              ":2: \"02/30  \xE3\x83\xA1\xE3\x83\xA2\": February has no day 30\n"
                              "calsheet: cannot open a display: ",
                          0),
            0u)
      << run.err;
  std::remove(path.c_str());
  rmdir(folder);
}

// A holidays file's name is the bytes given, as calsheet-render takes it: a Latin-1 name is read,
// and names in messages show such bytes and a line feed as \xNN, one line each.
TEST(CalsheetCommandLine, HolidaysFileNamesAreKeptAsBytes) {
  char folder[] = "/tmp/calsheet-cli-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string path = std::string(folder) + "/f\xEAtes.txt";
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  // A line that marks a day, so the file is read, and one that does not, to be named.
  std::fputs("02/30  never\n03/03  doll\n", file);
  std::fclose(file);
  const std::string shown = std::string(folder) + "/f\\xEAtes.txt";
  const ProgramRun read = Start(CALSHEET_PATH, {"--holidays", path});
  EXPECT_EQ(read.status, 1) << read.err;  // read, then no display to open
  EXPECT_EQ(
      read.err.rfind("calsheet: " + shown + ":1: \"02/30  never\": February has no day 30", 0), 0u)
      << read.err;

  const std::string missing = std::string(folder) + "/line\nfeed\xE9.txt";
  const ProgramRun unread = Start(CALSHEET_PATH, {"--holidays", missing});
  EXPECT_EQ(unread.status, 2) << unread.err;
  EXPECT_EQ(unread.err, "calsheet: cannot open holidays file \"" + std::string(folder) +
                            "/line\\x0Afeed\\xE9.txt\": No such file or directory\n");
  std::remove(path.c_str());
  rmdir(folder);
}

// --official-list as calsheet-render takes it, read before a display is needed: only with the
// law, its bad lines named under the name given (Latin-1 here), a list of no valid line refused.
TEST(CalsheetCommandLine, TheOfficialListIsReadBeforeTheWindow) {
  char folder[] = "/tmp/calsheet-cli-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string good = std::string(folder) + "/liste-f\xEAtes.csv";
  const std::string none = std::string(folder) + "/none.csv";
  for (const auto& [path, text] :
       {std::pair{good, "2026/1/1,元日\n2026/2/30,x\n"}, std::pair{none, "2026-01-01,元日\n"}}) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs(text, file);
    std::fclose(file);
  }
  const ProgramRun table = Start(CALSHEET_PATH, {"--official-list", good});
  EXPECT_EQ(table.status, 2);
  EXPECT_EQ(table.err.rfind("calsheet: --official-list goes only with --national law", 0), 0u)
      << table.err;
  const ProgramRun read = Start(CALSHEET_PATH, {"--national", "law", "--official-list", good});
  EXPECT_EQ(read.status, 1) << read.err;  // read, then no display to open
  EXPECT_EQ(read.err.rfind("calsheet: " + std::string(folder) +
                               "/liste-f\\xEAtes.csv:2: no day 2026/2/30 in the years 100-9999\n",
                           0),
            0u)
      << read.err;
  const ProgramRun refused = Start(CALSHEET_PATH, {"--national", "law", "--official-list", none});
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.err, "calsheet: " + none + ":1: not a line of the form Y/M/D,NAME\n" +
                             "calsheet: official list \"" + none +
                             "\" holds no line of the form Y/M/D,NAME\n");
  std::remove(good.c_str());
  std::remove(none.c_str());
  rmdir(folder);
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
  std::fclose(file);
}

// A holidays file or published list past 16 MiB, or one that never ends, is refused by both
// programs with one line naming it and the bound, before any display is looked for; a long one
// within it is read.
TEST(CalsheetCommandLine, HolidaysFilesPastTheBoundAreRefusedByBothPrograms) {
  char folder[] = "/tmp/calsheet-cli-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string large = std::string(folder) + "/large.txt";
  WriteFile(large, std::string(17 << 20, '\n'));
  // One line of 10 MB, named in its warning; the line before it marks a day.
  const std::string longLine = std::string(folder) + "/long.txt";
  WriteFile(longLine, "12/24  Eve\n02/30  " + std::string(10'000'000, 'x') + "\n");
  const std::string fifo = std::string(folder) + "/endless";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

  struct Program {
    const char* path;
    const char* name;
    std::vector<std::string> arguments;  // after --holidays FILE
  };
  for (const Program& p :
       {Program{CALSHEET_PATH, "calsheet", {}},
        Program{CALSHEET_RENDER_PATH, "calsheet-render", {"--print-holidays", "2026"}}}) {
    const std::string name = p.name;
    const auto holidays = [&p](const std::string& path) {
      std::vector<std::string> given{"--holidays", path};
      given.insert(given.end(), p.arguments.begin(), p.arguments.end());
      return given;
    };
    // The published list is held to the same bound.
    const auto list = [&p](const std::string& path) {
      std::vector<std::string> given{"--national", "law", "--official-list", path};
      given.insert(given.end(), p.arguments.begin(), p.arguments.end());
      return given;
    };
    for (const std::string& path : {std::string("/dev/zero"), large, fifo}) {
      for (const auto& [what, arguments] :
           {std::pair{"holidays file", holidays(path)}, std::pair{"official list", list(path)}}) {
        SCOPED_TRACE(name + " " + what + " " + path);
        // A writer that stops only when the reader has gone; the shell opens the FIFO, which
        // waits for the reader, once it runs.
        calsheet::test::Child writer;
        if (path == fifo)
          writer = calsheet::test::Child({"/bin/sh", "-c", "exec /usr/bin/yes > " + fifo}, {});
        const ProgramRun run = Start(p.path, arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, name + ": " + what + " \"" + path + "\" is larger than 16 MiB\n");
      }
    }
    SCOPED_TRACE(name + " " + longLine);
    const ProgramRun run = Start(p.path, holidays(longLine));
    const std::string warning = name + ": " + longLine + ":2: \"02/30  x";
    EXPECT_EQ(run.err.rfind(warning, 0), 0u) << run.err.substr(0, 200);
    EXPECT_NE(run.err.find("\": February has no day 30\n"), std::string::npos);
    EXPECT_LT(run.err.size(), 400u);
  }
  // calsheet-render lists the day the file marks (calsheet goes on to find no display).
  const ProgramRun listed =
      Start(CALSHEET_RENDER_PATH, {"--holidays", longLine, "--print-holidays", "2026"});
  EXPECT_EQ(listed.status, 0);
  EXPECT_EQ(listed.out, "2026-12-24\tEve\n");
  for (const std::string& path : {large, longLine, fifo}) std::remove(path.c_str());
  rmdir(folder);
}

// The settings file is read before any display is needed: a bad line is named and the rest applies.
// The law's table is seen in a holidays file's findings: only the built-in table lacks the rule
// of 07/3MO.
TEST(CalsheetCommandLine, SettingsFileAppliesBeforeTheDisplay) {
  char folder[] = "/tmp/calsheet-cli-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::filesystem::path home = std::string(folder) + "/home";
  const std::filesystem::path settings = home / ".config/calsheet/calsheet.conf";
  const std::string holidays = std::string(folder) + "/holidays.txt";
  {
    std::filesystem::create_directories(settings.parent_path());
    std::FILE* file = std::fopen(holidays.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("07/3MO*海の日\n", file);
    std::fclose(file);
  }
  const std::string noRule = "calsheet: " + holidays +
                             ":1: \"07/3MO*海の日\": the built-in table has no rule \"3MO\"; read "
                             "as 07/03\n";
  struct Case {
    const char* what;
    const char* settingsText;  // null: no file
    std::vector<std::string> arguments;
    std::string before;  // what stderr holds before the display's line
  };
  const Case cases[] = {
      {"no file", nullptr, {}, noRule},
      {"the law", "national = law\n", {}, ""},
      {"bad lines named, the rest applied",
       "colour = red\nnational = sometimes\nnational = law\n",
       {},
       "calsheet: calsheet.conf:1: unknown key \"colour\"\n"
       "calsheet: calsheet.conf:2: bad value \"sometimes\" for national: expected table or law\n"},
      {"the command line over the file", "national = law\n", {"--national", "table"}, noRule},
      {"a published list under the table",
       "official-list = gone.csv\n",
       {},
       "calsheet: calsheet.conf:1: official-list applies only with national = law\n" + noRule},
      // Not fatal, as the same file named on the command line is: it was good once.
      {"a published list that is gone",
       "national = law\nofficial-list = gone.csv\n",
       {},
       "calsheet: calsheet.conf:2: cannot open official list \"" + settings.parent_path().string() +
           "/gone.csv\": No such file or directory; the built-in law is used\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(settings);
    if (c.settingsText != nullptr) {
      std::FILE* file = std::fopen(settings.c_str(), "wb");
      ASSERT_NE(file, nullptr);
      std::fputs(c.settingsText, file);
      std::fclose(file);
    }
    std::vector<std::string> arguments = c.arguments;
    arguments.insert(arguments.end(), {"--holidays", holidays});
    const ProgramRun run = Start(CALSHEET_PATH, arguments, {calsheet::test::OwnSettings(home)});
    EXPECT_EQ(run.status, 1) << run.err;  // read, then no display to open
    EXPECT_EQ(run.err.substr(0, c.before.size()), c.before) << run.err;
    EXPECT_EQ(run.err.substr(c.before.size()).rfind("calsheet: cannot open a display: ", 0), 0u)
        << run.err;
  }
  std::filesystem::remove_all(folder);
}

// No display, or one that does not exist: one line with the window system's reason and status 1,
// where Qt alone would abort after lines of advice.
TEST(CalsheetCommandLine, NoDisplayIsOneLineAndStatusOne) {
  struct Case {
    const char* what;
    std::vector<std::string> environment;
    std::vector<std::string> arguments;
  };
  const Case cases[] = {
      {"no display", {}, {}},
      {"no display, the law's table", {}, {"--national", "law"}},
      {"no display, a holidays file", {}, {"--holidays", "/dev/null"}},
      {"a display that does not exist", {"DISPLAY=:97"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ProgramRun run = Start(CALSHEET_PATH, c.arguments, {c.environment});
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("calsheet: cannot open a display: ", 0), 0u) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.err.find("Reinstalling"), std::string::npos) << run.err;
  }
  const ProgramRun missing = Start(CALSHEET_PATH, {}, {{"DISPLAY=:97"}});
  EXPECT_NE(missing.err.find(":97"), std::string::npos) << missing.err;
}

// A printed answer that cannot be written says why on stderr and exits 1.
TEST(CalsheetCommandLine, EveryPrintingOptionReportsAFailedWrite) {
  struct Case {
    const char* program;
    const char* name;
    std::vector<std::string> arguments;
  };
  const Case cases[] = {
      {CALSHEET_PATH, "calsheet", {"--help"}},
      {CALSHEET_PATH, "calsheet", {"--version"}},
      {CALSHEET_RENDER_PATH, "calsheet-render", {"-h"}},
      {CALSHEET_RENDER_PATH, "calsheet-render", {"--version"}},
      {CALSHEET_RENDER_PATH, "calsheet-render", {"--print-national"}},
      {CALSHEET_RENDER_PATH, "calsheet-render", {"--national", "law", "--print-national"}},
      {CALSHEET_RENDER_PATH, "calsheet-render", {"--print-holidays", "2026"}},
  };
  for (const Case& c : cases) {
    for (const auto& [out, reason] : {std::pair{Out::Full, "No space left on device"},
                                      std::pair{Out::Closed, "Bad file descriptor"}}) {
      SCOPED_TRACE(std::string(c.name) + " " + c.arguments.front() + " " + reason);
      const ProgramRun run = Start(c.program, c.arguments, {{}, out});
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.err, std::string(c.name) + ": cannot write standard output: " + reason + "\n");
    }
  }
}

// One version, from project(VERSION), for both programs.
TEST(CalsheetCommandLine, BothProgramsPrintTheProjectsVersion) {
  const ProgramRun window = Start(CALSHEET_PATH, {"--version"});
  EXPECT_EQ(window.status, 0) << window.err;
  EXPECT_EQ(window.out, "calsheet " CALSHEET_EXPECTED_VERSION "\n");
  const ProgramRun render = Start(CALSHEET_RENDER_PATH, {"--version"});
  EXPECT_EQ(render.status, 0) << render.err;
  EXPECT_EQ(render.out, "calsheet-render " CALSHEET_EXPECTED_VERSION "\n");
}

}  // namespace
