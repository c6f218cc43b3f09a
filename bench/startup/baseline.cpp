// The smallest Qt Widgets program with a window: the yardstick for start-up cost.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle("baseline");
  window.resize(423, 280);
  window.show();
  return app.exec();
}
