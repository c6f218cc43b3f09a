#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace calsheet::e2e {

using Clock = std::chrono::steady_clock;

// Every wait of the suite ends by this; generous, since the program may run under sanitizers.
inline constexpr std::chrono::seconds Patience{20};

// A failure of the harness itself (a tool that does not start, a wait that runs out); the test
// cannot go on after it.
class HarnessError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "NAME=value" entries, exactly what a child gets; nothing is inherited.
using Environment = std::vector<std::string>;

struct Redirections {
  std::string stdinPath = "/dev/null";
  std::string stdoutPath = "/dev/null";
  std::string stderrPath = "/dev/null";
  // A descriptor of this process handed to the child under another number; -1 for none.
  int passedFd = -1;
  int passedFdInChild = -1;
};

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

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
};

struct ToolResult {
  int status = 0;
  std::string out;
  std::string err;

  bool Succeeded() const;
  std::string Describe() const;  // status and what the tool wrote on stderr
};

// Runs a tool to its end and captures its output; a tool still running at the deadline is
// killed and reported as a HarnessError.
ToolResult RunTool(const std::vector<std::string>& argv, const Environment& environment,
                   Clock::duration patience = Patience);

}  // namespace calsheet::e2e
