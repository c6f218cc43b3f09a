#include "tests/e2e/desktop.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <sstream>
#include <thread>
#include <utility>

namespace calsheet::e2e {
namespace {

constexpr auto PollInterval = std::chrono::milliseconds(20);
// Slow enough that the window handles each key before the next arrives, even under sanitizers.
constexpr const char* KeyDelayMs = "40";

Environment ToolEnvironment(const std::string& display) {
  Environment environment{"DISPLAY=" + display};
  for (const char* name :
       {"PATH", "HOME", "TZ", "LD_LIBRARY_PATH", "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
    if (const char* value = std::getenv(name))
      environment.push_back(std::string(name) + '=' + value);
  }
  return environment;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) {
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

// Reads the line that Xvfb writes on -displayfd once it listens.
std::string ReadDisplayNumber(int fd, Clock::time_point deadline) {
  std::string text;
  while (text.find('\n') == std::string::npos) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) throw HarnessError("Xvfb did not report a display number in time");
    pollfd stream{fd, POLLIN, 0};
    if (poll(&stream, 1, static_cast<int>(left)) <= 0) continue;
    std::array<char, 32> buffer;
    const ssize_t count = read(fd, buffer.data(), buffer.size());
    if (count == 0) throw HarnessError("Xvfb ended before it reported a display number");
    if (count > 0) text.append(buffer.data(), static_cast<std::size_t>(count));
  }
  return text.substr(0, text.find('\n'));
}

}  // namespace

bool WaitUntil(const std::function<bool()>& condition, Clock::duration patience) {
  const auto deadline = Clock::now() + patience;
  while (!condition()) {
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(PollInterval);
  }
  return true;
}

XServer::XServer() {
  std::array<int, 2> fds{-1, -1};
  if (pipe2(fds.data(), O_CLOEXEC) != 0) throw HarnessError("pipe2 failed");
  constexpr int DisplayFdInChild = 9;
  Redirections redirections;
  redirections.passedFd = fds[1];
  redirections.passedFdInChild = DisplayFdInChild;
  const auto deadline = Clock::now() + Patience;
  try {
    // -noreset: otherwise the server resets each time its last client leaves, such as the probe
    // below, and refuses the program that connects during the reset.
    xvfb_ = Child({"Xvfb", "-displayfd", std::to_string(DisplayFdInChild), "-nolisten", "tcp",
                   "-noreset", "-screen", "0", "640x480x24"},
                  {"PATH=" + std::string(std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin")},
                  redirections);
    close(fds[1]);
    fds[1] = -1;
    display_ = ":" + ReadDisplayNumber(fds[0], deadline);
  } catch (...) {
    for (const int fd : fds) {
      if (fd >= 0) close(fd);
    }
    throw;
  }
  close(fds[0]);
  if (!WaitUntil([this] { return DisplayAnswers(display_); },
                 std::max(Clock::duration::zero(), deadline - Clock::now()))) {
    throw HarnessError("Xvfb on " + display_ + " does not answer");
  }
}

XServer::~XServer() {
  xvfb_.Stop(std::chrono::seconds(5));
}

Desktop::Desktop(std::string display) : display_(std::move(display)) {}

Environment Desktop::ClientEnvironment() const {
  Environment environment = ToolEnvironment(display_);
  environment.push_back("QT_QPA_PLATFORM=xcb");
  environment.push_back("LC_ALL=C.UTF-8");
  return environment;
}

ToolResult Desktop::Run(std::vector<std::string> argv) const {
  return RunTool(argv, ToolEnvironment(display_));
}

std::vector<WindowId> Desktop::FindWindows(const std::string& namePattern) const {
  // Exits with 1 when no window matches.
  const ToolResult found = Run({"xdotool", "search", "--onlyvisible", "--name", namePattern});
  std::vector<WindowId> windows;
  for (const std::string& line : Lines(found.out)) windows.push_back(std::stoull(line));
  return windows;
}

std::string Desktop::WindowName(WindowId window) const {
  const ToolResult name = Run({"xdotool", "getwindowname", std::to_string(window)});
  if (!name.Succeeded()) throw HarnessError("xdotool getwindowname: " + name.Describe());
  const std::vector<std::string> lines = Lines(name.out);
  return lines.empty() ? std::string() : lines.front();
}

void Desktop::Focus(WindowId window) const {
  // No window manager: the input focus is set directly, and the toolkit takes the window as
  // active when the focus arrives.
  const ToolResult focus = Run({"xdotool", "windowfocus", "--sync", std::to_string(window)});
  if (!focus.Succeeded()) throw HarnessError("xdotool windowfocus: " + focus.Describe());
}

void Desktop::Keys(std::initializer_list<std::string> keys) const {
  std::vector<std::string> argv{"xdotool", "key", "--delay", KeyDelayMs};
  argv.insert(argv.end(), keys.begin(), keys.end());
  const ToolResult pressed = Run(argv);
  if (!pressed.Succeeded()) throw HarnessError("xdotool key: " + pressed.Describe());
}

void Desktop::Type(const std::string& text) const {
  const ToolResult typed = Run({"xdotool", "type", "--delay", KeyDelayMs, text});
  if (!typed.Succeeded()) throw HarnessError("xdotool type: " + typed.Describe());
}

std::vector<std::string> Desktop::ClipboardTargets() const {
  // Fails while nobody owns the clipboard: then it offers nothing.
  const ToolResult targets = Run({"xclip", "-selection", "clipboard", "-o", "-t", "TARGETS"});
  return targets.Succeeded() ? Lines(targets.out) : std::vector<std::string>{};
}

std::string Desktop::ClipboardData(const std::string& target) const {
  const ToolResult data = Run({"xclip", "-selection", "clipboard", "-o", "-t", target});
  if (!data.Succeeded()) {
    throw HarnessError("the clipboard gives no " + target + ": " + data.Describe());
  }
  return data.out;
}

Child Desktop::OfferToClipboard(const std::filesystem::path& file,
                                const std::string& target) const {
  Child owner({"xclip", "-selection", "clipboard", "-t", target, "-quiet", "-i", file.string()},
              ToolEnvironment(display_));
  // What xclip answers to TARGETS; anything else means another program still owns it.
  std::vector<std::string> offered{"TARGETS", target};
  std::sort(offered.begin(), offered.end());
  const bool owns = WaitUntil([&] {
    std::vector<std::string> targets = ClipboardTargets();
    std::sort(targets.begin(), targets.end());
    return targets == offered;
  });
  if (!owns) throw HarnessError("xclip did not take the clipboard with " + target);
  return owner;
}

}  // namespace calsheet::e2e
