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
       {"PATH", "TZ", "LD_LIBRARY_PATH", "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
    if (const char* value = std::getenv(name))
      environment.push_back(std::string(name) + '=' + value);
  }
  return environment;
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

void Desktop::WindowManager::Stop() {
  manager.Stop(std::chrono::seconds(5));
  bus.Stop(std::chrono::seconds(5));
}

Desktop::WindowManager Desktop::StartWindowManager(const std::string& kind,
                                                   const std::filesystem::path& home) {
  Environment environment = ToolEnvironment(display_);
  environment.push_back("HOME=" + home.string());
  environment.push_back("XDG_RUNTIME_DIR=" + home.string());
  // Keeps the toolkit of xfwm4 from starting an accessibility bus of its own.
  environment.push_back("NO_AT_BRIDGE=1");
  // Where nothing can be written: the settings service that the bus starts for xfwm4 saves its
  // settings as it ends, after the test has removed the home folder.
  environment.push_back("XDG_CONFIG_HOME=/dev/null/config");
  environment.push_back("XDG_CACHE_HOME=/dev/null/cache");
  WindowManager started;
  std::vector<std::string> argv;
  if (kind == "openbox") {
    argv = {"openbox", "--sm-disable"};
    // No session bus: a socket that does not exist keeps it from launching one of its own.
    environment.push_back("DBUS_SESSION_BUS_ADDRESS=unix:path=" + (home / "no-bus").string());
  } else if (kind == "xfwm4") {
    // Without a compositor, which would want extensions that Xvfb lacks.
    argv = {"xfwm4", "--compositor=off", "--sm-client-disable"};
    // xfwm4 reads its settings through a session bus and refuses to start without one.
    const std::filesystem::path socket = home / "bus";
    started.bus = Child({"dbus-daemon", "--session", "--nofork", "--nopidfile",
                         "--address=unix:path=" + socket.string()},
                        environment);
    if (!WaitUntil([&] { return std::filesystem::exists(socket) || started.bus.Ended(); }) ||
        started.bus.Ended()) {
      throw HarnessError("the session bus for xfwm4 did not start");
    }
    environment.push_back("DBUS_SESSION_BUS_ADDRESS=unix:path=" + socket.string());
  } else {
    throw HarnessError("no window manager named " + kind);
  }
  Redirections redirections;
  redirections.stderrPath = (home / (kind + ".log")).string();
  started.manager = Child(argv, environment, redirections);
  if (!WaitUntil([&] { return WindowManagerRuns(display_) || started.manager.Ended(); }) ||
      started.manager.Ended()) {
    throw HarnessError(kind +
                       " did not start managing the display: " + FileText(home / (kind + ".log")));
  }
  managed_ = true;
  return started;
}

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

pid_t Desktop::WindowPid(WindowId window) const {
  const ToolResult pid = Run({"xdotool", "getwindowpid", std::to_string(window)});
  if (!pid.Succeeded()) throw HarnessError("xdotool getwindowpid: " + pid.Describe());
  const std::vector<std::string> lines = Lines(pid.out);
  if (lines.empty()) throw HarnessError("the window has no _NET_WM_PID");
  return static_cast<pid_t>(std::stol(lines.front()));
}

void Desktop::Focus(WindowId window) const {
  // Without a window manager the input focus is set directly, and the toolkit takes the window
  // as active when the focus arrives; a window manager is asked to activate it.
  const ToolResult focus = Run(
      {"xdotool", managed_ ? "windowactivate" : "windowfocus", "--sync", std::to_string(window)});
  if (!focus.Succeeded()) throw HarnessError("xdotool focus: " + focus.Describe());
}

void Desktop::Pointer(std::int32_t x, std::int32_t y) const {
  const ToolResult moved =
      Run({"xdotool", "mousemove", "--sync", std::to_string(x), std::to_string(y)});
  if (!moved.Succeeded()) throw HarnessError("xdotool mousemove: " + moved.Describe());
}

void Desktop::Button(bool down) const {
  const ToolResult pressed = Run({"xdotool", down ? "mousedown" : "mouseup", "1"});
  if (!pressed.Succeeded()) throw HarnessError("xdotool mouse button: " + pressed.Describe());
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
