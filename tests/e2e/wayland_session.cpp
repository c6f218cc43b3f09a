#include "tests/e2e/wayland_session.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <utility>

#include "tests/e2e/desktop.h"
#include "tests/e2e/sheet_pictures.h"

namespace calsheet::e2e {
namespace {

// Slow enough that the window handles each key before the next arrives, even under sanitizers.
constexpr const char* KeyDelayMs = "40";

std::string Variable(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : fallback;
}

// sway's folder lies in /tmp, which every user can reach, whatever TMPDIR says; its socket's
// path must also stay short.
std::filesystem::path MakeSwayFolder() {
  std::string pattern = "/tmp/calsheet-sway-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) throw HarnessError("cannot make a folder for sway");
  return pattern;
}

struct SwayUser {
  std::vector<std::string> prefix;  // what runs sway as that user
  uid_t uid = 0;
  gid_t gid = 0;
};

SwayUser UserForSway() {
  if (getuid() != 0) return {{}, getuid(), getgid()};
  const std::string name = Variable("CALSHEET_SWAY_USER", "calsheet-test");
  const passwd* user = getpwnam(name.c_str());
  if (user == nullptr || user->pw_uid == 0) {
    throw HarnessError("sway refuses to run as root and there is no user " + name +
                       " to run it (scripts/test creates one)");
  }
  return {{"setpriv", "--reuid=" + std::to_string(user->pw_uid),
           "--regid=" + std::to_string(user->pw_gid), "--clear-groups"},
          user->pw_uid,
          user->pw_gid};
}

void HandOver(const std::filesystem::path& path, const SwayUser& user) {
  if (getuid() == 0 && chown(path.c_str(), user.uid, user.gid) != 0) {
    throw HarnessError("cannot hand " + path.string() + " to the user running sway");
  }
}

// The listening sockets that sway creates in its folder.
bool FindSockets(const std::filesystem::path& folder, std::string& wayland, std::string& ipc) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_socket(error)) continue;
    if (name.starts_with("wayland-")) wayland = entry.path().string();
    if (name.starts_with("sway-ipc.")) ipc = entry.path().string();
  }
  return !wayland.empty() && !ipc.empty();
}

}  // namespace

WaylandSession::WaylandSession(std::filesystem::path runtimeFolder)
    : runtimeFolder_(std::move(runtimeFolder)), swayFolder_(MakeSwayFolder()) {
  try {
    const SwayUser user = UserForSway();
    const std::filesystem::path config = swayFolder_ / "config";
    // No Xwayland, one output, and new windows keep the focus they get.
    std::ofstream(config) << "xwayland disable\n"
                             "output HEADLESS-1 resolution 1024x768\n"
                             "focus_on_window_activation focus\n";
    HandOver(config, user);
    HandOver(swayFolder_, user);

    std::vector<std::string> argv = user.prefix;
    argv.insert(argv.end(), {"sway", "--config", config.string()});
    const Environment environment{
        "PATH=" + Variable("PATH", "/usr/bin:/bin"),
        "HOME=" + swayFolder_.string(),
        "XDG_RUNTIME_DIR=" + swayFolder_.string(),
        "WLR_BACKENDS=headless",
        // No graphics device is needed for the headless output.
        "WLR_RENDERER=pixman",
        "WLR_LIBINPUT_NO_DEVICES=1",
    };
    Redirections redirections;
    redirections.stderrPath = (runtimeFolder_ / "sway.log").string();
    sway_ = Child(argv, environment, redirections);
    if (!WaitUntil(
            [&] { return FindSockets(swayFolder_, socket_, ipcSocket_) || sway_.Ended(); }) ||
        sway_.Ended()) {
      throw HarnessError("sway did not start: " + FileText(runtimeFolder_ / "sway.log"));
    }
    if (!WaitUntil([&] { return Run({"swaymsg", "-t", "get_version"}).Succeeded(); })) {
      throw HarnessError("sway does not answer on " + ipcSocket_);
    }

    // The idle keyboard: wtype sleeps for a day with its keyboard in place.
    keyboard_ = Child({"wtype", "-s", "86400000"}, ClientEnvironment());
    if (!WaitUntil([&] {
          return Run({"swaymsg", "-t", "get_inputs", "--raw"}).out.find("\"keyboard\"") !=
                 std::string::npos;
        })) {
      throw HarnessError("the virtual keyboard did not appear");
    }
  } catch (...) {
    keyboard_.Kill();
    sway_.Kill();
    std::error_code ignored;
    std::filesystem::remove_all(swayFolder_, ignored);
    throw;
  }
}

WaylandSession::~WaylandSession() {
  keyboard_.Kill();
  sway_.Stop(std::chrono::seconds(5));
  std::error_code ignored;
  std::filesystem::remove_all(swayFolder_, ignored);
}

Environment WaylandSession::ClientEnvironment() const {
  Environment environment{
      "PATH=" + Variable("PATH", "/usr/bin:/bin"),
      // A full path: the session's sockets lie in sway's folder, not in the client's own.
      "WAYLAND_DISPLAY=" + socket_,
      "SWAYSOCK=" + ipcSocket_,
      "XDG_RUNTIME_DIR=" + runtimeFolder_.string(),
  };
  for (const char* name :
       {"TZ", "LD_LIBRARY_PATH", "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
    if (const char* value = std::getenv(name))
      environment.push_back(std::string(name) + '=' + value);
  }
  return environment;
}

ToolResult WaylandSession::Run(const std::vector<std::string>& argv) const {
  return RunTool(argv, ClientEnvironment());
}

std::vector<WaylandSession::Toplevel> WaylandSession::Windows() const {
  const ToolResult tree = Run({"swaymsg", "-t", "get_tree", "--raw"});
  if (!tree.Succeeded()) throw HarnessError("swaymsg get_tree: " + tree.Describe());
  std::vector<Toplevel> windows;
  const std::function<void(const QJsonObject&)> walk = [&](const QJsonObject& node) {
    if (node.contains(u"app_id"_qs) && node.value(u"pid"_qs).toInt() > 0) {
      const QJsonObject frame = node.value(u"rect"_qs).toObject();
      // Relative to the frame that sway draws around it.
      const QJsonObject content = node.value(u"window_rect"_qs).toObject();
      const auto number = [](const QJsonObject& object, const char16_t* name) {
        return object.value(QString::fromUtf16(name)).toInt();
      };
      windows.push_back(Toplevel{node.value(u"app_id"_qs).toString().toStdString(),
                                 node.value(u"name"_qs).toString().toStdString(),
                                 {number(frame, u"x") + number(content, u"x"),
                                  number(frame, u"y") + number(content, u"y")},
                                 {number(content, u"width"), number(content, u"height")},
                                 node.value(u"focused"_qs).toBool(),
                                 node.value(u"fullscreen_mode"_qs).toInt() != 0,
                                 static_cast<pid_t>(node.value(u"pid"_qs).toInt())});
    }
    for (const char16_t* children : {u"nodes", u"floating_nodes"}) {
      for (const QJsonValue child : node.value(QString::fromUtf16(children)).toArray()) {
        walk(child.toObject());
      }
    }
  };
  walk(QJsonDocument::fromJson(QByteArray::fromStdString(tree.out)).object());
  return windows;
}

RgbImage WaylandSession::Pixels(Point origin, Size size) const {
  const std::string geometry = std::to_string(origin.x) + "," + std::to_string(origin.y) + " " +
                               std::to_string(size.width) + "x" + std::to_string(size.height);
  const ToolResult shot = Run({"grim", "-t", "png", "-g", geometry, "-"});
  if (!shot.Succeeded()) return {};
  return Decoded(shot.out, "PNG").value_or(RgbImage{});
}

void WaylandSession::Command(const std::string& command) const {
  const ToolResult done = Run({"swaymsg", command});
  if (!done.Succeeded()) throw HarnessError("swaymsg " + command + ": " + done.Describe());
}

void WaylandSession::Key(const std::string& name) const {
  const ToolResult pressed = Run({"wtype", "-d", KeyDelayMs, "-k", name});
  if (!pressed.Succeeded()) throw HarnessError("wtype -k " + name + ": " + pressed.Describe());
}

void WaylandSession::AltKey(const std::string& letter) const {
  const ToolResult pressed = Run({"wtype", "-d", KeyDelayMs, "-M", "alt", letter, "-m", "alt"});
  if (!pressed.Succeeded()) throw HarnessError("wtype alt+" + letter + ": " + pressed.Describe());
}

std::vector<std::string> WaylandSession::ClipboardTypes() const {
  // Fails while the clipboard is empty.
  const ToolResult types = Run({"wl-paste", "--list-types"});
  return types.Succeeded() ? Lines(types.out) : std::vector<std::string>{};
}

std::string WaylandSession::ClipboardData(const std::string& type) const {
  const ToolResult data = Run({"wl-paste", "--no-newline", "--type", type});
  if (!data.Succeeded())
    throw HarnessError("the clipboard gives no " + type + ": " + data.Describe());
  return data.out;
}

Child WaylandSession::OfferToClipboard(const std::filesystem::path& file,
                                       const std::string& type) const {
  Redirections redirections;
  redirections.stdinPath = file.string();
  Child owner({"wl-copy", "--foreground", "--type", type}, ClientEnvironment(), redirections);
  // wl-copy lists the type it was given first, then any others of the same kind (text/plain
  // brings TEXT, STRING, ...); the program's own copy begins with Qt's image type.
  const bool owns = WaitUntil([&] {
    const std::vector<std::string> types = ClipboardTypes();
    return !types.empty() && types.front() == type;
  });
  if (!owns) throw HarnessError("wl-copy did not take the clipboard with " + type);
  return owner;
}

}  // namespace calsheet::e2e
