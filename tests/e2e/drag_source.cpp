// A drag source for the tests: a small window that starts a drag as soon as a mouse button goes
// down in it, as a file manager or an image viewer does.
//
// Usage: e2e_drag_source --file PATH | --png PATH
//   --file  offers the file itself, as its URL
//   --png   offers the file's content as image/png data
// Prints "action NAME" whenever the drop target changes the action it would take, then
// "result NAME" once the drag ends (copy, move, link or ignore). Runs on until it is ended, as
// a file manager does: the target reads what was dropped after the drag has ended.

#include <QApplication>
#include <QDrag>
#include <QFile>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QWidget>
#include <cstdio>

namespace {

const char* Name(Qt::DropAction action) {
  switch (action) {
    case Qt::CopyAction:
      return "copy";
    case Qt::MoveAction:
      return "move";
    case Qt::LinkAction:
      return "link";
    default:
      return "ignore";
  }
}

void Say(const char* what, Qt::DropAction action) {
  std::printf("%s %s\n", what, Name(action));
  std::fflush(stdout);
}

class DragSource final : public QWidget {
 public:
  DragSource(bool asFile, QString path) : asFile_(asFile), path_(std::move(path)) {
    setWindowTitle(QStringLiteral("drag source"));
    setFixedSize(80, 80);
  }

 protected:
  void mousePressEvent(QMouseEvent*) override {
    auto* offered = new QMimeData;
    if (asFile_) {
      offered->setUrls({QUrl::fromLocalFile(path_)});
    } else {
      QFile file(path_);
      if (!file.open(QIODevice::ReadOnly)) QCoreApplication::exit(1);
      offered->setData(QStringLiteral("image/png"), file.readAll());
    }
    auto* drag = new QDrag(this);
    drag->setMimeData(offered);
    connect(drag, &QDrag::actionChanged, [](Qt::DropAction action) { Say("action", action); });
    const Qt::DropAction result = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
    Say("result", result);
  }

 private:
  bool asFile_;
  QString path_;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() != 3 || (arguments[1] != u"--file"_qs && arguments[1] != u"--png"_qs)) {
    std::fprintf(stderr, "usage: e2e_drag_source --file PATH | --png PATH\n");
    return 2;
  }
  DragSource source(arguments[1] == u"--file"_qs, arguments[2]);
  // Away from where the program's window opens on a display without a window manager.
  source.move(520, 360);
  source.show();
  return QApplication::exec();
}
