// The runner every test starts other programs with.
#include "tests/support/child_process.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <string>

namespace calsheet::test {
namespace {

const std::vector<std::string> PrintSettings{"/bin/sh", "-c",
                                             "printf '%s\\n%s\\n' \"$HOME\" \"$XDG_CONFIG_HOME\""};

class ChildProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "runner-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    scratch_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(scratch_); }

  std::filesystem::path scratch_;
};

// Whatever this process's settings are, a child gets a scratch folder's: the test's when it names
// one, else one of the test process's own. Named explicitly, they are the child's.
TEST_F(ChildProcessTest, AChildNeverSeesTheRealSettingsFolder) {
  ::setenv("HOME", "/poisoned/home", 1);
  ::setenv("XDG_CONFIG_HOME", "/poisoned/config", 1);
  Redirections inScratch;
  inScratch.settings = scratch_;
  const Environment named{"HOME=" + (scratch_ / "h").string(),
                          "XDG_CONFIG_HOME=" + (scratch_ / "c").string()};
  struct Case {
    const char* what;
    Environment environment;
    Redirections redirections;
    std::string home;  // empty: anywhere but the real one
    std::string config;
    bool madeByTheRunner;
  };
  const Case cases[] = {
      {"inherited, the process's scratch folder", InheritedEnvironment(), {}, "", "", true},
      {"inherited, the test's scratch folder", InheritedEnvironment(), inScratch, scratch_,
       scratch_ / ".config", true},
      {"named", named, {}, scratch_ / "h", scratch_ / "c", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ToolResult run = RunTool(PrintSettings, c.environment, c.redirections);
    ASSERT_TRUE(run.Succeeded()) << run.Describe();
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 2u) << run.out;
    EXPECT_EQ(lines[0].find("/poisoned"), std::string::npos);
    EXPECT_EQ(lines[1].find("/poisoned"), std::string::npos);
    if (!c.home.empty()) {
      EXPECT_EQ(lines[0], c.home);
    }
    if (!c.config.empty()) {
      EXPECT_EQ(lines[1], c.config);
    }
    EXPECT_EQ(std::filesystem::is_directory(lines[1]), c.madeByTheRunner) << lines[1];
  }
  // The real ones handed on by hand are refused, by a Child as by RunTool.
  for (const char* real : {"HOME=/poisoned/home", "XDG_CONFIG_HOME=/poisoned/config"}) {
    SCOPED_TRACE(real);
    EXPECT_THROW(RunTool(PrintSettings, {real}), HarnessError);
    EXPECT_THROW(Child(PrintSettings, {"PATH=/bin", real}), HarnessError);
  }
}

// Started as a shell starts a command: a test that blocks or ignores a signal does not pass that
// on, so a child stopped by a signal meets its own handling.
TEST_F(ChildProcessTest, AChildStartsWithDefaultSignals) {
  sigset_t blocked;
  sigemptyset(&blocked);
  sigaddset(&blocked, SIGTERM);
  sigset_t before;
  ASSERT_EQ(::pthread_sigmask(SIG_BLOCK, &blocked, &before), 0);
  const auto pipeHandling = std::signal(SIGPIPE, SIG_IGN);
  const ToolResult run = RunTool({"/bin/grep", "-E", "^Sig(Blk|Ign)", "/proc/self/status"}, {});
  std::signal(SIGPIPE, pipeHandling);
  ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
  ASSERT_TRUE(run.Succeeded()) << run.Describe();
  EXPECT_EQ(run.out, "SigBlk:\t0000000000000000\nSigIgn:\t0000000000000000\n");
}

TEST_F(ChildProcessTest, RedirectionsAndStatus) {
  Redirections full;
  full.stdoutPath = "/dev/full";
  Redirections closed;
  closed.stdoutClosed = true;
  Redirections inScratch;
  inScratch.workingFolder = scratch_;
  struct Case {
    const char* script;
    Redirections redirections;
    int exitStatus;
    std::string out;
    std::string err;
  };
  const Case cases[] = {
      {"echo out; echo err >&2; exit 3", {}, 3, "out\n", "err\n"},
      {"echo out 2>/dev/null || echo failed >&2", full, 0, "", "failed\n"},
      {"echo out 2>/dev/null || echo failed >&2", closed, 0, "", "failed\n"},
      {"pwd", inScratch, 0, scratch_.string() + "\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const ToolResult run = RunTool({"/bin/sh", "-c", c.script}, {}, c.redirections);
    EXPECT_EQ(run.ExitStatus(), c.exitStatus) << run.Describe();
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
  }
  const ToolResult killed = RunTool({"/bin/sh", "-c", "kill -TERM $$"}, {});
  EXPECT_EQ(killed.ExitStatus(), -1);
  EXPECT_TRUE(WIFSIGNALED(killed.status) && WTERMSIG(killed.status) == SIGTERM);
  EXPECT_THROW(RunTool({(scratch_ / "missing").string()}, {}), HarnessError);
  EXPECT_THROW(RunTool({"no-such-program-anywhere"}, {}), HarnessError);
}

}  // namespace
}  // namespace calsheet::test
