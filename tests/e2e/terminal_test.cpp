// The command started from a terminal, a pipeline or $(...) ends when the window closes; a copied
// sheet stays, served by the window's own process, which the terminal can no longer reach.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <optional>
#include <ostream>
#include <string>

#include "tests/e2e/calsheet_window.h"
#include "tests/e2e/sheet_pictures.h"
#include "tests/e2e/terminal_shell.h"

namespace calsheet::e2e {
namespace {

constexpr const char* StaysLine =
    "calsheet: the copied sheet stays on the clipboard until something else is copied";
// Typed after the command; the shell's answer differs from the echo of what was typed.
constexpr const char* Next = "echo \"status $? after $((6*7))\"\n";

std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

class TerminalTest : public CalsheetWindowTest {
 protected:
  // What a shell of the test gets: the program's environment, its path as $CALSHEET, and a home
  // of its own.
  Environment ShellEnvironment() const {
    Environment environment;
    for (std::string& variable : ProgramEnvironment(desktop_->ClientEnvironment())) {
      if (!variable.starts_with("HOME=")) environment.push_back(std::move(variable));
    }
    environment.push_back("HOME=" + ScratchFolder().string());
    environment.push_back("XDG_CONFIG_HOME=" + Scratch("config").string());
    environment.push_back(std::string("CALSHEET=") + CALSHEET_BINARY);
    return environment;
  }

  // The shell runs the program, then the next command once the program has ended.
  void RunInTheTerminal() {
    terminal_.emplace(ShellEnvironment());
    terminal_->Type(std::string("\"$CALSHEET\"; ") + Next);
    TakeTheWindow([&] {
      return terminal_->Output().find("after 42") != std::string::npos
                 ? "calsheet ended before its window appeared:\n" + terminal_->Output()
                 : "";
    });
  }

  void TearDown() override {
    if (HasFailure() && terminal_) std::cerr << "the terminal showed:\n" << terminal_->Output();
    terminal_.reset();
    CalsheetWindowTest::TearDown();
  }

  std::optional<TerminalShell> terminal_;
};

TEST_F(TerminalTest, TheNextCommandRunsWhileTheWindowsProcessServesTheCopy) {
  RunInTheTerminal();
  const RgbImage sheet =
      ExpectedSheet(windowColour_, std::nullopt, startYear_, startMonth_, NationalEntries());
  EXPECT_TRUE(SamePicture(CopyFromWindow().png, sheet));
  const std::string png = desktop_->ClipboardData("image/png");

  desktop_->Keys({"Escape"});
  ASSERT_TRUE(terminal_->Shows("status 0 after 42"));
  ASSERT_TRUE(AdoptTheWindowsProcess());
  const std::string shown = terminal_->Output();
  EXPECT_EQ(Occurrences(shown, StaysLine), 1u);
  EXPECT_LT(shown.find(StaysLine), shown.find("status 0 after 42"));

  // Neither Ctrl+C nor closing the terminal reaches the window's process any more.
  terminal_->Type("\x03");
  terminal_->Close();
  EXPECT_FALSE(windowProcess_.WaitForEnd(std::chrono::seconds(1)))
      << "the copy went with the terminal";
  EXPECT_EQ(desktop_->ClipboardData("image/png"), png) << "another X11 client reads another PNG";

  const Child other = TakeClipboard();
  EXPECT_TRUE(EndsNormally(windowProcess_));
}

TEST_F(TerminalTest, CtrlCEndsTheOpenWindow) {
  RunInTheTerminal();
  // The terminal reaches the window only through the command.
  EXPECT_EQ(getsid(windowPid_), windowPid_) << "the window's process leads no session of its own";
  CopyFromWindow();
  terminal_->Type("\x03");
  EXPECT_TRUE(WindowCloses());
  // The shell drops the rest of a line whose command Ctrl+C ended, and reports it as ended by
  // SIGINT (128 + 2).
  terminal_->Type(Next);
  EXPECT_TRUE(terminal_->Shows("status 130 after 42"));
  EXPECT_EQ(terminal_->Output().find(StaysLine), std::string::npos);
}

TEST_F(TerminalTest, CommandSubstitutionReturnsAndCarriesNoLine) {
  // Standard error too is the substitution's pipe, so a line on it would show in the output.
  Redirections redirections;
  redirections.stdoutPath = Scratch("shell.out").string();
  redirections.stderrPath = Scratch("calsheet.log").string();
  calsheet_ = Child({"sh", "-c", "out=$(\"$CALSHEET\" 2>&1); echo \"returned $? [$out]\""},
                    ShellEnvironment(), redirections);
  TakeTheWindow([&] {
    return calsheet_.Ended() ? "the shell ended before the window appeared" : std::string();
  });
  CopyFromWindow();
  desktop_->Keys({"Escape"});
  EXPECT_TRUE(WindowCloses());
  ASSERT_TRUE(LeavesTheWindowsProcessServing());
  EXPECT_EQ(FileText(Scratch("shell.out")), "returned 0 []\n");
  EXPECT_TRUE(StillRuns(windowProcess_));
}

struct ForwardCase {
  const char* name;
  int signal;
};

void PrintTo(const ForwardCase& forwardCase, std::ostream* out) {
  *out << forwardCase.name;
}

class ForwardTest : public CalsheetWindowTest, public ::testing::WithParamInterface<ForwardCase> {};

TEST_P(ForwardTest, EndsTheOpenWindowAndThenTheCommandByTheSameSignal) {
  StartCalsheet();
  CopyFromWindow();
  ASSERT_NE(windowPid_, calsheet_.Pid()) << "the command shows the window itself";
  kill(calsheet_.Pid(), GetParam().signal);
  EXPECT_TRUE(WindowCloses());
  const auto status = calsheet_.WaitForEnd(Patience);
  ASSERT_TRUE(status) << "the command still runs";
  EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == GetParam().signal)
      << "the command " << DescribeStatus(*status);
  // Ended with the command, not left to serve the copy.
  EXPECT_FALSE(AdoptTheWindowsProcess());
}

const ForwardCase ForwardCases[] = {
    {"Interrupt", SIGINT},
    {"Terminate", SIGTERM},
    {"HangUp", SIGHUP},
};

INSTANTIATE_TEST_SUITE_P(Signals, ForwardTest, ::testing::ValuesIn(ForwardCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace calsheet::e2e
