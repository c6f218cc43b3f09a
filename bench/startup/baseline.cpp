// The smallest Qt Widgets program with a window: the yardstick for start-up cost. Given an
// argument it also shows one line of text, to tell what the first text costs any window.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(argc > 1 ? "baseline-text" : "baseline");
  window.resize(423, 280);
  if (argc > 1) new QLabel(QString::fromUtf8(argv[1]), &window);
  window.show();
  return app.exec();
}
