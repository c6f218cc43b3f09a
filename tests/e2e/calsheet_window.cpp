#include "tests/e2e/calsheet_window.h"

#include <sys/prctl.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <iterator>
#include <thread>
#include <vector>

#include "tests/e2e/sheet_pictures.h"

namespace calsheet::e2e {
namespace {

// Where the picture box lies in the window.
constexpr std::int32_t PictureLeft = 88;
constexpr std::int32_t PictureTop = 8;
constexpr std::int32_t PictureWidth = 101;
constexpr std::int32_t PictureHeight = 96;

std::filesystem::path MakeScratchFolder() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern =
      std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/calsheet-e2e-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) throw HarnessError("cannot make a scratch folder");
  return pattern;
}

std::string Listed(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text.empty() ? "nothing" : text;
}

bool Contains(const std::vector<std::string>& words, const std::string& word) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

}  // namespace

std::string CaptionOfToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::snprintf(text, sizeof text, "%04d/%02d", local.tm_year + 1900, local.tm_mon + 1);
  return text;
}

void CalsheetTest::SetUp() {
  // The window's process outlives the command that started it when it serves a copy; orphaned,
  // it becomes this process's child, so that the test can wait for its end and end it.
  if (prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) throw HarnessError("cannot become a subreaper");
  scratch_ = MakeScratchFolder();
  windowColour_ = ToolkitWindowColour();
}

void CalsheetTest::TearDown() {
  StopCalsheet();
  if (HasFailure()) {
    const std::string log = FileText(Scratch("calsheet.log"));
    if (!log.empty()) std::cerr << "calsheet wrote on stderr:\n" << log << '\n';
  }
  std::error_code ignored;
  std::filesystem::remove_all(scratch_, ignored);
}

Environment CalsheetTest::ProgramEnvironment(Environment environment) const {
  // libxkbcommon-x11 copies names out of X replies with strndup, where they end without a
  // terminator; strict string checks want one even within the length given and stop the
  // program before its window exists. A later ASan option overrides an earlier one.
  for (std::string& variable : environment) {
    if (variable.starts_with("ASAN_OPTIONS=")) variable += ":strict_string_checks=0";
  }
  // A settings folder of its own, so that no settings file of the user's changes the window.
  std::erase_if(environment, [](const std::string& variable) {
    return variable.starts_with("HOME=") || variable.starts_with("XDG_CONFIG_HOME=");
  });
  environment.push_back("HOME=" + Scratch("home").string());
  environment.push_back("XDG_CONFIG_HOME=" + Scratch("config").string());
  // The toolkit wants a private runtime folder; the scratch folder is one (mode 0700).
  environment.push_back("XDG_RUNTIME_DIR=" + scratch_.string());
  for (std::string& settings : OwnSettings(scratch_)) environment.push_back(std::move(settings));
  // No session bus on this desktop. Without an address libdbus tries to launch one and leaks
  // in that failure path; a socket that does not exist fails at once and cleanly.
  const bool busGiven = std::ranges::any_of(environment, [](const std::string& variable) {
    return variable.starts_with("DBUS_SESSION_BUS_ADDRESS=");
  });
  if (!busGiven) {
    environment.push_back("DBUS_SESSION_BUS_ADDRESS=unix:path=" + Scratch("no-bus").string());
  }
  return environment;
}

void CalsheetTest::StartProcess(Environment environment, const std::vector<std::string>& argv) {
  Redirections redirections;
  redirections.stderrPath = Scratch("calsheet.log").string();
  calsheet_ = Child(argv, ProgramEnvironment(std::move(environment)), redirections);
}

void CalsheetTest::TakeStartCaption(const std::string& caption, const std::string& before) {
  startCaption_ = caption;
  // Read again now, in case the month turned over while the program started.
  const std::string after = CaptionOfToday();
  if (startCaption_ != before && startCaption_ != after) {
    throw HarnessError("the window's caption is " + startCaption_ + ", expected " + before);
  }
  startYear_.assign(startCaption_.begin(), startCaption_.begin() + 4);
  startMonth_.assign(startCaption_.begin() + 5, startCaption_.end());
}

::testing::AssertionResult CalsheetTest::EndsNormally(Child& process) {
  const auto status = process.WaitForEnd(Patience);
  if (!status) return ::testing::AssertionFailure() << "calsheet still runs";
  if (!ExitedWithZero(*status)) {
    return ::testing::AssertionFailure() << "calsheet " << DescribeStatus(*status);
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult CalsheetTest::StillRuns(Child& process) {
  if (const auto status = process.Ended()) {
    return ::testing::AssertionFailure() << "calsheet " << DescribeStatus(*status);
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult CalsheetTest::LeavesTheWindowsProcessServing() {
  if (auto ended = EndsNormally(); !ended) return ended;
  return AdoptTheWindowsProcess();
}

::testing::AssertionResult CalsheetTest::AdoptTheWindowsProcess() {
  if (windowPid_ <= 0 || windowPid_ == calsheet_.Pid()) {
    return ::testing::AssertionFailure() << "the window was shown by the command itself";
  }
  int status = 0;
  const pid_t reaped = waitpid(windowPid_, &status, WNOHANG);
  if (reaped == windowPid_) {
    return ::testing::AssertionFailure() << "the window's process " << DescribeStatus(status);
  }
  if (reaped != 0) {
    return ::testing::AssertionFailure() << "the window's process ended with the command";
  }
  windowProcess_ = Child(windowPid_);
  return ::testing::AssertionSuccess();
}

void CalsheetTest::StopCalsheet() {
  windowProcess_.Kill();
  // SIGTERM, which the command passes on to an open window.
  calsheet_.Stop(std::chrono::seconds(2));
}

CalsheetTest::Copied CalsheetTest::DecodeCopy(const std::string& bmp, const std::string& png) {
  // A device-independent bitmap as a file: the header a reader of the format looks for.
  EXPECT_EQ(bmp.substr(0, 2), "BM") << "the image/bmp data is no bitmap file";
  Copied copied;
  if (auto picture = Decoded(bmp, "BMP")) {
    copied.bmp = std::move(*picture);
  } else {
    ADD_FAILURE() << "the image/bmp data (" << bmp.size() << " bytes) does not decode";
  }
  if (auto picture = Decoded(png, "PNG")) {
    copied.png = std::move(*picture);
  } else {
    ADD_FAILURE() << "the image/png data (" << png.size() << " bytes) does not decode";
  }
  return copied;
}

void CalsheetWindowTest::SetUp() {
  CalsheetTest::SetUp();
  server_ = std::make_unique<XServer>();
  desktop_ = std::make_unique<Desktop>(server_->Display());
}

void CalsheetWindowTest::TearDown() {
  dragSource_.Kill();
  StopCalsheet();
  windowManager_.Stop();
  CalsheetTest::TearDown();
  desktop_.reset();
  server_.reset();
}

void CalsheetWindowTest::StartWindowManager(const std::string& kind) {
  windowManager_ = desktop_->StartWindowManager(kind, ScratchFolder());
}

void CalsheetWindowTest::StartCalsheet(const std::vector<std::string>& arguments,
                                       const Environment& extra) {
  std::vector<std::string> argv{CALSHEET_BINARY};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  Environment environment = desktop_->ClientEnvironment();
  environment.insert(environment.end(), extra.begin(), extra.end());
  StartProcess(environment, argv);
  TakeTheWindow([&] {
    const auto ended = calsheet_.Ended();
    return ended ? "calsheet " + DescribeStatus(*ended) + " before its window appeared" : "";
  });
}

void CalsheetWindowTest::TakeTheWindow(const std::function<std::string()>& gone) {
  const std::string before = CaptionOfToday();
  // Polled rather than waited for in xdotool, so that a program that dies early fails the test
  // at once, with what it wrote.
  std::vector<WindowId> windows;
  std::string why;
  WaitUntil([&] {
    windows = desktop_->FindWindows("^[0-9]{4}/[0-9]{2}$");
    return !windows.empty() || !(why = gone()).empty();
  });
  if (!why.empty()) throw HarnessError(why);
  if (windows.empty()) throw HarnessError("no window with a month as its caption appeared");
  if (windows.size() != 1) {
    throw HarnessError(std::to_string(windows.size()) + " windows have a month as their caption");
  }
  window_ = windows.front();
  windowPid_ = desktop_->WindowPid(window_);
  TakeStartCaption(desktop_->WindowName(window_), before);
  desktop_->Focus(window_);
}

::testing::AssertionResult CalsheetWindowTest::CaptionBecomes(const std::string& caption) const {
  std::string seen;
  if (WaitUntil([&] { return (seen = desktop_->WindowName(window_)) == caption; })) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "the caption is " << seen << ", expected " << caption;
}

::testing::AssertionResult CalsheetWindowTest::PictureBoxShows(const RgbImage& expected) const {
  RgbImage shown;
  const bool same = WaitUntil([&] {
    shown = WindowPixels(desktop_->Display(), window_, PictureLeft, PictureTop, PictureWidth,
                         PictureHeight);
    return static_cast<bool>(SamePicture(shown, expected));
  });
  if (same) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "the picture box shows something else: " << SamePicture(shown, expected).message();
}

CalsheetWindowTest::Copied CalsheetWindowTest::CopyFromWindow() const {
  // A placeholder owner first, so that an image on the clipboard afterwards can only be the copy.
  Child owner = TakeClipboard();
  desktop_->Keys({"alt+c"});
  std::vector<std::string> targets;
  if (!WaitUntil([&] { return Contains(targets = desktop_->ClipboardTargets(), "image/bmp"); })) {
    throw HarnessError("after the copy key the clipboard offers " + Listed(targets) +
                       ", but no image/bmp");
  }
  return ClipboardPictures();
}

Child CalsheetWindowTest::TakeClipboard() const {
  const std::filesystem::path placeholder = Scratch("placeholder.txt");
  std::ofstream(placeholder) << "placeholder";
  return desktop_->OfferToClipboard(placeholder, "text/plain");
}

CalsheetWindowTest::Copied CalsheetWindowTest::ClipboardPictures() const {
  return DecodeCopy(desktop_->ClipboardData("image/bmp"), desktop_->ClipboardData("image/png"));
}

std::string CalsheetWindowTest::DragOntoThePicture(const std::string& offer,
                                                   const std::filesystem::path& file, bool taken) {
  // A press that reaches the source before its window takes input starts no drag, and nothing
  // then answers; on a busy machine that happens now and then. A drag the window takes up is
  // tried again from a new source, so that only a window that never takes it fails.
  constexpr int Attempts = 3;
  for (int attempt = 1;; ++attempt) {
    if (auto result = TryDragOntoThePicture(offer, file, taken, attempt == Attempts)) {
      return *result;
    }
  }
}

std::optional<std::string> CalsheetWindowTest::TryDragOntoThePicture(
    const std::string& offer, const std::filesystem::path& file, bool taken, bool last) {
  // The source's output is appended to: a drag before this one must not answer for it.
  dragSource_.Kill();
  std::filesystem::remove(Scratch("drag.out"));
  Redirections redirections;
  redirections.stdoutPath = Scratch("drag.out").string();
  dragSource_ = Child({E2E_DRAG_SOURCE, offer, file.string()},
                      ProgramEnvironment(desktop_->ClientEnvironment()), redirections);
  std::vector<WindowId> windows;
  if (!WaitUntil([&] { return !(windows = desktop_->FindWindows("^drag source$")).empty(); })) {
    throw HarnessError("the drag source shows no window");
  }
  const Point from = WindowOrigin(desktop_->Display(), windows.front());
  const Point window = WindowOrigin(desktop_->Display(), window_);
  const Point to{window.x + 88 + 50, window.y + 8 + 48};

  desktop_->Pointer(from.x + 40, from.y + 40);
  desktop_->Button(true);
  // A few steps on the way, as a hand moves, then small moves over the target until it has
  // answered: it tells the source the action it would take.
  constexpr int Steps = 4;
  for (int step = 1; step <= Steps; ++step) {
    desktop_->Pointer(from.x + 40 + (to.x - from.x - 40) * step / Steps,
                      from.y + 40 + (to.y - from.y - 40) * step / Steps);
  }
  // Never to where the pointer already is: xdotool would wait for a move that never comes.
  int wiggle = 0;
  const auto answered = [&] {
    desktop_->Pointer(to.x + (wiggle % 2 == 0 ? 1 : 0), to.y);
    ++wiggle;
    return FileText(Scratch("drag.out")).find("action copy") != std::string::npos;
  };
  if (taken) {
    if (!WaitUntil(answered, last ? Patience : Patience / 3)) {
      desktop_->Button(false);
      if (last) throw HarnessError("the window never took up the drag");
      return std::nullopt;
    }
  } else {
    // A refusal sends nothing new to the source: give the window as many moves as a file that
    // it takes needs to be taken up.
    for (int move = 0; move < 10; ++move) {
      answered();
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  desktop_->Button(false);
  std::string said;
  std::size_t result = std::string::npos;
  if (!WaitUntil([&] {
        said = FileText(Scratch("drag.out"));
        result = said.find("result ");
        return result != std::string::npos && said.find('\n', result) != std::string::npos;
      })) {
    throw HarnessError("the drag did not end");
  }
  result += 7;
  return said.substr(result, said.find('\n', result) - result);
}

::testing::AssertionResult CalsheetWindowTest::WindowCloses() const {
  if (WaitUntil([&] { return desktop_->FindWindows("^[0-9]{4}/[0-9]{2}$").empty(); })) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "the window is still shown";
}

}  // namespace calsheet::e2e
