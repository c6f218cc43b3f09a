#pragma once

// The one way tests run another program: started as a shell would start it (default signal
// dispositions, nothing blocked), with a settings folder of the test's own and never the real one.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace calsheet::test {

using Clock = std::chrono::steady_clock;

// Every wait of the suite ends by this; generous, since the program may run under sanitizers.
inline constexpr std::chrono::seconds Patience{20};

// A failure of the harness itself (a tool that does not start, a wait that runs out); the test
// cannot go on after it.
class HarnessError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "NAME=value" entries, exactly what a child gets besides its settings folder.
using Environment = std::vector<std::string>;

// This process's own environment but its settings folder, for a child started as a user would
// start it.
Environment InheritedEnvironment();

struct Redirections {
  std::string stdinPath = "/dev/null";
  // Empty: /dev/null for a Child, captured by RunTool.
  std::string stdoutPath;
  std::string stderrPath;
  bool stdoutClosed = false;
  // A descriptor of this process handed to the child under another number; -1 for none.
  int passedFd = -1;
  int passedFdInChild = -1;
  // The child's current folder; empty keeps this process's.
  std::filesystem::path workingFolder;
  // When this process runs as root, the child runs as the user nobody, for whom permissions hold.
  bool unprivileged = false;
  // HOME is this folder and XDG_CONFIG_HOME its "config", unless the environment names its own;
  // empty gives a scratch folder of this process's. The caller's own HOME or XDG_CONFIG_HOME
  // never reaches a child: an environment that holds either is refused.
  std::filesystem::path settings;
};

// The HOME and XDG_CONFIG_HOME entries of a settings folder, made if missing.
Environment OwnSettings(const std::filesystem::path& folder);

// A file's whole content; empty when it cannot be read.
std::string FileText(const std::filesystem::path& file);

// The lines of a tool's output that are not empty.
std::vector<std::string> Lines(const std::string& text);

// "exited with 3", "killed by signal 9": for messages.
std::string DescribeStatus(int waitStatus);
bool ExitedWithZero(int waitStatus);

// A process started by the test and ended by it: the destructor kills and reaps it, so that no
// test leaves anything running.
class Child {
 public:
  Child() = default;
  Child(const std::vector<std::string>& argv, const Environment& environment,
        const Redirections& redirections = {});
  // Takes over a process started elsewhere.
  explicit Child(pid_t pid);
  Child(Child&& other) noexcept;
  Child& operator=(Child&& other) noexcept;
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child();

  pid_t Pid() const { return pid_; }
  bool Started() const { return pid_ > 0; }
  // The wait status, once the process has ended; it is reaped then.
  std::optional<int> Ended();
  std::optional<int> WaitForEnd(Clock::duration patience);
  // SIGTERM, then SIGKILL when it has not ended within `patience`.
  void Stop(Clock::duration patience);
  void Kill();
  // The largest resident size of the ended process.
  long PeakKilobytes() const { return peakKilobytes_; }

 private:
  void Reaped(int status, long peakKilobytes);

  pid_t pid_ = -1;
  std::optional<int> status_;
  long peakKilobytes_ = 0;
};

struct ToolResult {
  int status = 0;  // the wait status
  std::string out;
  std::string err;
  long peakKilobytes = 0;

  bool Succeeded() const;
  // The exit status; -1 when the tool was killed by a signal.
  int ExitStatus() const;
  std::string Describe() const;  // status and what the tool wrote on stderr
};

// Runs a tool to its end and captures its output; a tool still running at the deadline is
// killed and reported as a HarnessError.
ToolResult RunTool(const std::vector<std::string>& argv, const Environment& environment,
                   const Redirections& redirections = {}, Clock::duration patience = Patience);

}  // namespace calsheet::test
