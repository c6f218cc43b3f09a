#include "tests/e2e/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>
#include <utility>

namespace calsheet::e2e {
namespace {

constexpr auto PollInterval = std::chrono::milliseconds(10);

std::string Joined(const std::vector<std::string>& argv) {
  std::string text;
  for (const std::string& word : argv) {
    if (!text.empty()) text += ' ';
    text += word;
  }
  return text;
}

// posix_spawn wants writable, null-terminated arrays; the strings outlive the call.
std::vector<char*> Pointers(const std::vector<std::string>& words) {
  std::vector<char*> pointers;
  pointers.reserve(words.size() + 1);
  for (const std::string& word : words) pointers.push_back(const_cast<char*>(word.c_str()));
  pointers.push_back(nullptr);
  return pointers;
}

class FileActions {
 public:
  FileActions() { posix_spawn_file_actions_init(&actions_); }
  ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }
  FileActions(const FileActions&) = delete;
  FileActions& operator=(const FileActions&) = delete;

  void Open(int fd, const std::string& path, int flags) {
    posix_spawn_file_actions_addopen(&actions_, fd, path.c_str(), flags, 0600);
  }
  void Dup(int fd, int fdInChild) { posix_spawn_file_actions_adddup2(&actions_, fd, fdInChild); }
  posix_spawn_file_actions_t* Get() { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
};

pid_t Spawn(const std::vector<std::string>& argv, const Environment& environment,
            FileActions& actions) {
  if (argv.empty()) throw HarnessError("no program to start");
  std::vector<char*> arguments = Pointers(argv);
  std::vector<char*> variables = Pointers(environment);
  pid_t pid = -1;
  const int error = posix_spawnp(&pid, argv.front().c_str(), actions.Get(), nullptr,
                                 arguments.data(), variables.data());
  if (error != 0) {
    throw HarnessError("cannot start " + Joined(argv) + ": " + std::strerror(error));
  }
  return pid;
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

}  // namespace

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
             const Redirections& redirections) {
  FileActions actions;
  actions.Open(STDIN_FILENO, redirections.stdinPath, O_RDONLY);
  actions.Open(STDOUT_FILENO, redirections.stdoutPath, O_WRONLY | O_CREAT | O_APPEND);
  actions.Open(STDERR_FILENO, redirections.stderrPath, O_WRONLY | O_CREAT | O_APPEND);
  // dup2 clears close-on-exec on the child's copy, so only this descriptor is handed on.
  if (redirections.passedFd >= 0) actions.Dup(redirections.passedFd, redirections.passedFdInChild);
  pid_ = Spawn(argv, environment, actions);
}

Child::Child(pid_t pid) : pid_(pid) {}

Child::Child(Child&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)), status_(std::exchange(other.status_, std::nullopt)) {}

Child& Child::operator=(Child&& other) noexcept {
  if (this != &other) {
    Kill();
    pid_ = std::exchange(other.pid_, -1);
    status_ = std::exchange(other.status_, std::nullopt);
  }
  return *this;
}

Child::~Child() {
  Kill();
}

std::optional<int> Child::Ended() {
  if (status_ || pid_ <= 0) return status_;
  int status = 0;
  const pid_t reaped = waitpid(pid_, &status, WNOHANG);
  if (reaped == pid_) status_ = status;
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
  while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  status_ = status;
}

bool ToolResult::Succeeded() const {
  return ExitedWithZero(status);
}

std::string ToolResult::Describe() const {
  std::string text = DescribeStatus(status);
  if (!err.empty()) text += ": " + err;
  return text;
}

ToolResult RunTool(const std::vector<std::string>& argv, const Environment& environment,
                   Clock::duration patience) {
  const auto deadline = Clock::now() + patience;
  Pipe out;
  Pipe err;
  FileActions actions;
  actions.Open(STDIN_FILENO, "/dev/null", O_RDONLY);
  actions.Dup(out.fds[1], STDOUT_FILENO);
  actions.Dup(err.fds[1], STDERR_FILENO);
  // Adopted at once, so that an exception below still kills and reaps the tool.
  Child child(Spawn(argv, environment, actions));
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
  return result;
}

}  // namespace calsheet::e2e
