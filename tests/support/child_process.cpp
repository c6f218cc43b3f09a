#include "tests/support/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>
#include <utility>

extern char** environ;

namespace calsheet::test {
namespace {

constexpr auto PollInterval = std::chrono::milliseconds(10);
constexpr std::array<const char*, 2> SettingsVariables{"HOME", "XDG_CONFIG_HOME"};

std::string Joined(const std::vector<std::string>& argv) {
  std::string text;
  for (const std::string& word : argv) {
    if (!text.empty()) text += ' ';
    text += word;
  }
  return text;
}

// execve wants writable, null-terminated arrays; the strings outlive the call.
std::vector<char*> Pointers(const std::vector<std::string>& words) {
  std::vector<char*> pointers;
  pointers.reserve(words.size() + 1);
  for (const std::string& word : words) pointers.push_back(const_cast<char*>(word.c_str()));
  pointers.push_back(nullptr);
  return pointers;
}

// As a shell finds a command, looked up here: between fork and exec only system calls are safe.
std::string ProgramPath(const std::string& name) {
  if (name.find('/') != std::string::npos) return name;
  const char* path = std::getenv("PATH");
  std::istringstream folders(path != nullptr ? path : "/usr/bin:/bin");
  for (std::string folder; std::getline(folders, folder, ':');) {
    const std::string candidate = (folder.empty() ? "." : folder) + "/" + name;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  throw HarnessError("cannot start " + name + ": not found");
}

// A scratch folder for the settings of children whose test names none, removed at exit.
class ProcessSettings {
 public:
  ProcessSettings() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") +
                          "/calsheet-test-settings-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) throw HarnessError("cannot make " + pattern);
    folder_ = pattern;
  }
  ~ProcessSettings() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  const std::filesystem::path& Folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

bool Names(const std::string& entry, std::string_view name) {
  return entry.size() > name.size() && entry.starts_with(name) && entry[name.size()] == '=';
}

Environment ChildEnvironment(const Environment& given, const std::filesystem::path& settings) {
  Environment environment;
  std::array<bool, SettingsVariables.size()> named{};
  for (const std::string& entry : given) {
    for (std::size_t i = 0; i < SettingsVariables.size(); ++i) {
      if (!Names(entry, SettingsVariables[i])) continue;
      const char* own = std::getenv(SettingsVariables[i]);
      if (own != nullptr && entry.substr(entry.find('=') + 1) == own) {
        throw HarnessError(std::string("the test's own ") + SettingsVariables[i] +
                           " would reach a child: " + entry);
      }
      named[i] = true;
    }
    environment.push_back(entry);
  }
  if (std::find(named.begin(), named.end(), false) == named.end()) return environment;
  static const ProcessSettings processSettings;
  const Environment own = OwnSettings(settings.empty() ? processSettings.Folder() : settings);
  for (std::size_t i = 0; i < SettingsVariables.size(); ++i) {
    if (!named[i]) environment.push_back(own[i]);
  }
  return environment;
}

struct Pipe {
  std::array<int, 2> fds{-1, -1};
  Pipe() {
    if (pipe2(fds.data(), O_CLOEXEC) != 0) throw HarnessError("pipe2 failed");
  }
  ~Pipe() {
    CloseRead();
    CloseWrite();
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  void CloseRead() { Close(fds[0]); }
  void CloseWrite() { Close(fds[1]); }
  static void Close(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
  }
};

// In the child, between fork and exec: system calls only.
[[noreturn]] void Fail(int report) {
  const int error = errno;
  [[maybe_unused]] const ssize_t ignored = ::write(report, &error, sizeof error);
  _exit(127);
}

void Place(int fd, int target, int report) {
  if (fd < 0) Fail(report);
  if (fd != target) {
    if (::dup2(fd, target) < 0) Fail(report);
  }
}

void OpenAs(const char* path, int flags, int target, int report) {
  const int fd = ::open(path, flags, 0600);
  Place(fd, target, report);
  if (fd != target) ::close(fd);
}

// Descriptors of this process that become the child's standard output and error; -1 for none.
struct Captured {
  int out = -1;
  int err = -1;
};

pid_t Spawn(const std::vector<std::string>& argv, const Environment& environment,
            const Redirections& redirections, Captured captured = {}) {
  if (argv.empty()) throw HarnessError("no program to start");
  const std::string program = ProgramPath(argv.front());
  const Environment variables = ChildEnvironment(environment, redirections.settings);
  std::vector<char*> argumentPointers = Pointers(argv);
  std::vector<char*> variablePointers = Pointers(variables);
  const std::string out = redirections.stdoutPath.empty() ? "/dev/null" : redirections.stdoutPath;
  const std::string err = redirections.stderrPath.empty() ? "/dev/null" : redirections.stderrPath;
  const std::string folder = redirections.workingFolder.string();
  const bool dropToNobody = redirections.unprivileged && ::geteuid() == 0;
  Pipe report;

  const pid_t pid = fork();
  if (pid < 0) throw HarnessError("cannot start " + Joined(argv) + ": fork failed");
  if (pid == 0) {
    const int fd = report.fds[1];
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    for (int signal = 1; signal < NSIG; ++signal) ::sigaction(signal, &byDefault, nullptr);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);

    OpenAs(redirections.stdinPath.c_str(), O_RDONLY, STDIN_FILENO, fd);
    constexpr int Appended = O_WRONLY | O_CREAT | O_APPEND;
    if (captured.out >= 0) {
      Place(captured.out, STDOUT_FILENO, fd);
    } else if (redirections.stdoutClosed) {
      ::close(STDOUT_FILENO);
    } else {
      OpenAs(out.c_str(), Appended, STDOUT_FILENO, fd);
    }
    if (captured.err >= 0) {
      Place(captured.err, STDERR_FILENO, fd);
    } else {
      OpenAs(err.c_str(), Appended, STDERR_FILENO, fd);
    }
    // dup2 clears close-on-exec on the child's copy, so only this descriptor is handed on.
    if (redirections.passedFd >= 0) {
      Place(redirections.passedFd, redirections.passedFdInChild, fd);
    }
    if (!folder.empty() && ::chdir(folder.c_str()) != 0) Fail(fd);
    if (dropToNobody && (::setgid(65534) != 0 || ::setuid(65534) != 0)) Fail(fd);
    ::execve(program.c_str(), argumentPointers.data(), variablePointers.data());
    Fail(fd);
  }

  report.CloseWrite();
  int error = 0;
  ssize_t got = 0;
  while ((got = ::read(report.fds[0], &error, sizeof error)) < 0 && errno == EINTR) {
  }
  if (got > 0) {
    Child failed(pid);  // reaps it
    throw HarnessError("cannot start " + Joined(argv) + ": " + std::strerror(error));
  }
  return pid;
}

}  // namespace

Environment InheritedEnvironment() {
  Environment environment;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    const std::string entry = *variable;
    const auto settings = [&](const char* name) { return Names(entry, name); };
    if (std::none_of(SettingsVariables.begin(), SettingsVariables.end(), settings)) {
      environment.push_back(entry);
    }
  }
  return environment;
}

Environment OwnSettings(const std::filesystem::path& folder) {
  const std::filesystem::path config = folder / ".config";
  std::error_code ignored;
  std::filesystem::create_directories(config, ignored);
  return {"HOME=" + folder.string(), "XDG_CONFIG_HOME=" + config.string()};
}

std::string FileText(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) {
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

std::string DescribeStatus(int waitStatus) {
  if (WIFEXITED(waitStatus)) return "exited with " + std::to_string(WEXITSTATUS(waitStatus));
  if (WIFSIGNALED(waitStatus)) return "killed by signal " + std::to_string(WTERMSIG(waitStatus));
  return "wait status " + std::to_string(waitStatus);
}

bool ExitedWithZero(int waitStatus) {
  return WIFEXITED(waitStatus) && WEXITSTATUS(waitStatus) == 0;
}

Child::Child(const std::vector<std::string>& argv, const Environment& environment,
             const Redirections& redirections)
    : pid_(Spawn(argv, environment, redirections)) {}

Child::Child(pid_t pid) : pid_(pid) {}

Child::Child(Child&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)),
      status_(std::exchange(other.status_, std::nullopt)),
      peakKilobytes_(other.peakKilobytes_) {}

Child& Child::operator=(Child&& other) noexcept {
  if (this != &other) {
    Kill();
    pid_ = std::exchange(other.pid_, -1);
    status_ = std::exchange(other.status_, std::nullopt);
    peakKilobytes_ = other.peakKilobytes_;
  }
  return *this;
}

Child::~Child() {
  Kill();
}

void Child::Reaped(int status, long peakKilobytes) {
  status_ = status;
  peakKilobytes_ = peakKilobytes;
}

std::optional<int> Child::Ended() {
  if (status_ || pid_ <= 0) return status_;
  int status = 0;
  rusage usage{};
  if (wait4(pid_, &status, WNOHANG, &usage) == pid_) Reaped(status, usage.ru_maxrss);
  return status_;
}

std::optional<int> Child::WaitForEnd(Clock::duration patience) {
  const auto deadline = Clock::now() + patience;
  while (!Ended()) {
    if (Clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(PollInterval);
  }
  return status_;
}

void Child::Stop(Clock::duration patience) {
  if (pid_ <= 0 || Ended()) return;
  kill(pid_, SIGTERM);
  if (!WaitForEnd(patience)) Kill();
}

void Child::Kill() {
  if (pid_ <= 0 || Ended()) return;
  kill(pid_, SIGKILL);
  int status = 0;
  rusage usage{};
  while (wait4(pid_, &status, 0, &usage) < 0 && errno == EINTR) {
  }
  Reaped(status, usage.ru_maxrss);
}

bool ToolResult::Succeeded() const {
  return ExitedWithZero(status);
}

int ToolResult::ExitStatus() const {
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ToolResult::Describe() const {
  std::string text = DescribeStatus(status);
  if (!err.empty()) text += ": " + err;
  return text;
}

ToolResult RunTool(const std::vector<std::string>& argv, const Environment& environment,
                   const Redirections& redirections, Clock::duration patience) {
  const auto deadline = Clock::now() + patience;
  Pipe out;
  Pipe err;
  const bool captureOut = redirections.stdoutPath.empty() && !redirections.stdoutClosed;
  const bool captureErr = redirections.stderrPath.empty();
  // Adopted at once, so that an exception below still kills and reaps the tool.
  Child child(Spawn(argv, environment, redirections,
                    {captureOut ? out.fds[1] : -1, captureErr ? err.fds[1] : -1}));
  out.CloseWrite();
  err.CloseWrite();

  ToolResult result;
  std::array<pollfd, 2> streams{pollfd{out.fds[0], POLLIN, 0}, pollfd{err.fds[0], POLLIN, 0}};
  std::array<std::string*, 2> sinks{&result.out, &result.err};
  std::size_t open = streams.size();
  while (open > 0) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) {
      throw HarnessError(Joined(argv) + " did not finish within the deadline");
    }
    const int ready = poll(streams.data(), streams.size(), static_cast<int>(left.count()));
    if (ready < 0) {
      if (errno == EINTR) continue;
      throw HarnessError("poll failed");
    }
    for (std::size_t index = 0; index < streams.size(); ++index) {
      pollfd& stream = streams[index];
      if (stream.fd < 0 || (stream.revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
      std::array<char, 65536> buffer;
      const ssize_t count = read(stream.fd, buffer.data(), buffer.size());
      if (count > 0) {
        sinks[index]->append(buffer.data(), static_cast<std::size_t>(count));
      } else if (count == 0 || errno != EINTR) {
        stream.fd = -1;  // poll skips negative descriptors; the Pipe closes the real one
        --open;
      }
    }
  }
  const auto status = child.WaitForEnd(std::max(Clock::duration::zero(), deadline - Clock::now()));
  if (!status) throw HarnessError(Joined(argv) + " did not finish within the deadline");
  result.status = *status;
  result.peakKilobytes = child.PeakKilobytes();
  return result;
}

}  // namespace calsheet::test
