#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "render/rgb_image.h"
#include "tests/e2e/x_display.h"
#include "tests/support/child_process.h"

namespace calsheet::e2e {

using namespace calsheet::test;

// A headless sway of the test's own, in a folder of its own, with one idle virtual keyboard held
// for the whole session: a keyboard that came and went with each key press would take the
// seat's keyboard, and with it the window's keyboard focus, away between presses.
//
// sway refuses to run as root; the root user runs it as CALSHEET_SWAY_USER, by default
// calsheet-test (scripts/test creates that user). Other users run it as themselves.
class WaylandSession {
 public:
  // Programs of the session get `runtimeFolder` (mode 0700) as their runtime folder.
  explicit WaylandSession(std::filesystem::path runtimeFolder);
  ~WaylandSession();
  WaylandSession(const WaylandSession&) = delete;
  WaylandSession& operator=(const WaylandSession&) = delete;

  // What a program started in this session gets.
  Environment ClientEnvironment() const;

  struct Toplevel {
    std::string appId;
    std::string name;
    Point origin;  // of the window's content on the output
    Size size;     // of the window's content, without decorations
    bool focused = false;
    bool fullscreen = false;
    pid_t pid = 0;  // of the client, as the compositor knows it from its connection
  };
  std::vector<Toplevel> Windows() const;
  // The pixels of the output in a rectangle, as grim takes them; empty when it cannot.
  RgbImage Pixels(Point origin, Size size) const;
  // A command to sway, as `swaymsg` gives it.
  void Command(const std::string& command) const;

  // A key by its name (Return, Escape), and a letter with Alt held, into the focused window.
  void Key(const std::string& name) const;
  void AltKey(const std::string& letter) const;

  std::vector<std::string> ClipboardTypes() const;
  std::string ClipboardData(const std::string& type) const;
  // wl-copy owns the clipboard with the file's content until it is killed or another program
  // takes the clipboard; returns once the clipboard offers that content.
  Child OfferToClipboard(const std::filesystem::path& file, const std::string& type) const;

 private:
  ToolResult Run(const std::vector<std::string>& argv) const;

  std::filesystem::path runtimeFolder_;
  std::filesystem::path swayFolder_;
  std::string socket_;
  std::string ipcSocket_;
  Child sway_;
  Child keyboard_;
};

}  // namespace calsheet::e2e
