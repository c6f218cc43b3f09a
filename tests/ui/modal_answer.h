#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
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

// Answers the first message box that shows while it lives with the button of this text (an
// empty text: Escape), keeping what the box said and offered.
class MessageBoxAnswer {
 public:
  explicit MessageBoxAnswer(const QString& button)
      : answer_([this, button](QMessageBox& box) {
          asked = true;
          text = box.text();
          informativeText = box.informativeText();
          for (QAbstractButton* offered : box.buttons()) buttons.append(offered->text());
          if (box.defaultButton() != nullptr) defaultButton = box.defaultButton()->text();
          for (QAbstractButton* offered : box.buttons()) {
            if (!button.isEmpty() && offered->text() == button) {
              offered->click();
              return;
            }
          }
          if (box.escapeButton() != nullptr) box.escapeButton()->click();
        }) {}

  bool asked = false;
  QString text;
  QString informativeText;
  QStringList buttons;
  QString defaultButton;

 private:
  AnswerWhenShown<QMessageBox> answer_;
};

}  // namespace calsheet::test
