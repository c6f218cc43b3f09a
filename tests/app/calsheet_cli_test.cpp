// calsheet run as a process with no display to reach: what it answers before any window exists.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct ProgramRun {
  int status = -1;
  std::string out;
  std::string err;
};

std::string Slurp(std::FILE* file) {
  std::string text;
  std::rewind(file);
  for (int c; (c = std::fgetc(file)) != EOF;) text.push_back(static_cast<char>(c));
  return text;
}

// Without DISPLAY or WAYLAND_DISPLAY and with the X11 platform asked for, creating the
// application object would abort the program, so a printed answer proves that none was made.
ProgramRun Start(const std::string& program, const std::vector<std::string>& arguments) {
  std::vector<std::string> environment{"QT_QPA_PLATFORM=xcb"};
  for (char** variable = environ; *variable != nullptr; ++variable) {
    const std::string entry = *variable;
    if (!entry.starts_with("DISPLAY=") && !entry.starts_with("WAYLAND_DISPLAY=") &&
        !entry.starts_with("QT_QPA_PLATFORM=")) {
      environment.push_back(entry);
    }
  }
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  ProgramRun run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fileno(out), 1);
  posix_spawn_file_actions_adddup2(&actions, fileno(err), 2);
  pid_t child = -1;
  int status = 0;
  if (posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0 &&
      waitpid(child, &status, 0) == child && WIFEXITED(status)) {
    run.status = WEXITSTATUS(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  run.out = Slurp(out);
  run.err = Slurp(err);
  std::fclose(out);
  std::fclose(err);
  return run;
}

TEST(CalsheetCommandLine, HelpNeedsNoDisplay) {
  const ProgramRun run = Start(CALSHEET_PATH, {"--help"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.rfind("Usage:\n  calsheet [--national table|law]\n", 0), 0u) << run.out;
  EXPECT_NE(run.out.find("--version"), std::string::npos) << run.out;
  EXPECT_EQ(run.err, "");
}

TEST(CalsheetCommandLine, BadUsageExitsTwoWithOneLineAndTheUsage) {
  for (const char* argument : {"--frobnicate", "picture.png"}) {
    SCOPED_TRACE(argument);
    const ProgramRun run = Start(CALSHEET_PATH, {argument});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    const std::size_t lineEnd = run.err.find('\n');
    ASSERT_NE(lineEnd, std::string::npos) << run.err;
    EXPECT_EQ(run.err.rfind("calsheet: ", 0), 0u) << run.err;
    EXPECT_NE(run.err.substr(0, lineEnd).find(argument), std::string::npos) << run.err;
    EXPECT_EQ(run.err.substr(lineEnd + 1).rfind("Usage:\n", 0), 0u) << run.err;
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
