#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/e2e/x_display.h"
#include "tests/support/child_process.h"

namespace calsheet::e2e {

using namespace calsheet::test;

// Polls until the condition holds; false when the deadline came first.
bool WaitUntil(const std::function<bool()>& condition, Clock::duration patience = Patience);

// An X server of the test's own, on a display number that the server picks itself, so that
// tests may run side by side. There is no window manager and no clipboard manager on it.
class XServer {
 public:
  XServer();
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  const std::string& Display() const { return display_; }

 private:
  Child xvfb_;
  std::string display_;
  bool managed_ = false;
};

// The command-line tools of the desktop, run against one display.
class Desktop {
 public:
  explicit Desktop(std::string display);

  const std::string& Display() const { return display_; }
  // A window manager, and the session bus of its own that it may need.
  struct WindowManager {
    Child bus;
    Child manager;
    void Stop();
  };
  // Starts a window manager of this kind (openbox, xfwm4) with a home folder of its own and
  // returns once it manages the display.
  WindowManager StartWindowManager(const std::string& kind, const std::filesystem::path& home);
  // What a program started on this display gets: the display and little else, so that no
  // setting of the machine running the tests reaches the window.
  Environment ClientEnvironment() const;

  // The visible windows whose names match the extended regular expression.
  std::vector<WindowId> FindWindows(const std::string& namePattern) const;
  std::string WindowName(WindowId window) const;
  // The process that the window's _NET_WM_PID names.
  pid_t WindowPid(WindowId window) const;
  void Focus(WindowId window) const;
  // Moves the pointer to this place of the screen, pressing or releasing the first button
  // there when asked.
  void Pointer(std::int32_t x, std::int32_t y) const;
  void Button(bool down) const;
  // xdotool key names, pressed one after another into the focused window.
  void Keys(std::initializer_list<std::string> keys) const;
  void Type(const std::string& text) const;

  std::vector<std::string> ClipboardTargets() const;
  std::string ClipboardData(const std::string& target) const;
  // xclip owns the clipboard with the file's content until it is killed or another program
  // takes the clipboard; returns once the clipboard offers exactly that content.
  Child OfferToClipboard(const std::filesystem::path& file, const std::string& target) const;

 private:
  ToolResult Run(std::vector<std::string> argv) const;

  std::string display_;
  bool managed_ = false;
};

}  // namespace calsheet::e2e
