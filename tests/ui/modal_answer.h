#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <utility>

namespace calsheet::test {

// Answers the first popup or modal window of this kind that shows while it lives, from inside
// that window's own event loop, as a user would: exec() returns only after an answer.
template <typename Window>
class AnswerWhenShown {
 public:
  explicit AnswerWhenShown(std::function<void(Window&)> answer) : answer_(std::move(answer)) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* shown = QApplication::activePopupWidget();
      if (shown == nullptr) shown = QApplication::activeModalWidget();
      auto* window = qobject_cast<Window*>(shown);
      if (window == nullptr) return;
      timer_.stop();
      answered_ = true;
      answer_(*window);
    });
    timer_.start();
  }

  bool Answered() const { return answered_; }

 private:
  std::function<void(Window&)> answer_;
  QTimer timer_;
  bool answered_ = false;
};

// Closes every message box that shows while it lives, keeping its text.
class MessageBoxes {
 public:
  MessageBoxes() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        texts.append(box->text());
        box->accept();
      }
    });
    timer_.start();
  }

  QStringList texts;

 private:
  QTimer timer_;
};

}  // namespace calsheet::test
