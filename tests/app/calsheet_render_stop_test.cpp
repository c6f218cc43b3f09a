// calsheet-render stopped by a signal in the middle of a long run.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <QRegularExpression>
#include <csignal>
#include <string>
#include <vector>

#include "render/sheet_canvas.h"
#include "tests/app/render_tool_fixture.h"

namespace calsheet {
namespace {

// When the signal is sent: once the run has made this many temporary files, or once it has
// renamed the first onto its target.
struct Moment {
  int temporaries = 0;
  bool firstTarget = false;
};

// Waits for the moment by the folder's events, which come as they happen where listing a folder
// of thousands of files would miss the short time of the renames.
class FolderEvents {
 public:
  explicit FolderEvents(const QString& folder) : fd_(inotify_init1(IN_CLOEXEC)) {
    if (fd_ >= 0) inotify_add_watch(fd_, folder.toLocal8Bit().constData(), IN_CREATE | IN_MOVED_TO);
  }
  ~FolderEvents() {
    if (fd_ >= 0) ::close(fd_);
  }
  FolderEvents(const FolderEvents&) = delete;
  FolderEvents& operator=(const FolderEvents&) = delete;

  bool WaitFor(Moment moment, test::Child& child) {
    int created = 0;
    const auto deadline = test::Clock::now() + test::Patience;
    while (test::Clock::now() < deadline && !child.Ended()) {
      pollfd events{fd_, POLLIN, 0};
      if (::poll(&events, 1, 100) <= 0) continue;
      alignas(inotify_event) char buffer[65536];
      const ssize_t size = ::read(fd_, buffer, sizeof buffer);
      for (ssize_t at = 0; at < size;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if (event->mask & IN_CREATE) ++created;
        if (moment.firstTarget ? (event->mask & IN_MOVED_TO) != 0 : created >= moment.temporaries) {
          return true;
        }
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return false;
  }

 private:
  int fd_;
};

bool IsCompletePng(const QString& path, int scale) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.readAll();
  static const QByteArray End("IEND\xAE\x42\x60\x82", 8);
  const QImage image = QImage::fromData(bytes, "PNG");
  return bytes.endsWith(End) && image.width() == SheetCanvas::Width * scale &&
         image.height() == SheetCanvas::Height * scale;
}

TEST_F(CalsheetRenderTest, AStoppedRunLeavesNoTemporaryFileAndNoPartialTarget) {
  struct Case {
    int signal;
    Moment moment;
    int scale;
    int exitStatus;  // -1: killed by the signal
  };
  const Case cases[] = {
      {SIGTERM, {1, false}, 16, 143}, {SIGTERM, {300, false}, 16, 143},
      {SIGINT, {1, false}, 16, 130},  {SIGHUP, {300, false}, 16, 129},
      {SIGTERM, {0, true}, 1, 143},   {SIGKILL, {300, false}, 16, -1},
  };
  // What SIGKILL may leave: hidden temporary files of the stopped process, named for its targets.
  const QRegularExpression temporary(R"(^\.\d{4}-\d{2}\.png\.(\d+)-\d+-\d+\.tmp$)");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "signal " << c.signal << " after "
                                    << (c.moment.firstTarget ? "the first target" : "temporaries ")
                                    << c.moment.temporaries);
    for (const QString& name : WorkFolder()) QFile::remove(Output(name.toLocal8Bit().constData()));
    FolderEvents events(work_.path());
    test::Child run({CALSHEET_RENDER_PATH, "--count", "12000", "--scale", std::to_string(c.scale),
                     "-o", "%Y-%m.png"},
                    test::InheritedEnvironment(), Redirections());
    ASSERT_TRUE(events.WaitFor(c.moment, run)) << "the run ended before the moment came";
    ::kill(run.Pid(), c.signal);
    const std::optional<int> status = run.WaitForEnd(test::Patience);
    ASSERT_TRUE(status);
    if (c.exitStatus < 0) {
      EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == c.signal) << *status;
    } else {
      EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == c.exitStatus)
          << test::DescribeStatus(*status);
    }
    int targets = 0;
    for (const QString& name : WorkFolder()) {
      if (name.startsWith('.')) {
        const QRegularExpressionMatch match = temporary.match(name);
        EXPECT_TRUE(c.exitStatus < 0 && match.hasMatch() &&
                    match.captured(1) == QString::number(run.Pid()))
            << name.toStdString();
      } else {
        ++targets;
        EXPECT_TRUE(IsCompletePng(Output(name.toLocal8Bit().constData()), c.scale))
            << name.toStdString();
      }
    }
    EXPECT_EQ(targets > 0, c.moment.firstTarget);
  }
}

}  // namespace
}  // namespace calsheet
