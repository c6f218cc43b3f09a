#pragma once

#include <QLineEdit>
#include <QString>
#include <string>
#include <string_view>

namespace calsheet {

// A single-line text box whose maximum length limits only what the user types or pastes.
// QLineEdit::setMaxLength would also cut texts that the program sets, and stepping the year
// from 9999 must keep 10000 in full so that the next drawing sees it.
class TextBox final : public QLineEdit {
 public:
  explicit TextBox(QWidget* parent = nullptr);

  // 0 means no limit.
  void SetTypingLimit(int maxLength);
  int TypingLimit() const { return typingLimit_; }

  // Replaces the whole text, however long.
  void SetText(std::u16string_view newText);
  std::u16string Text() const;

 private:
  friend class TypingLimitValidator;

  int typingLimit_ = 0;
  bool settingText_ = false;
  // The text before the edit being validated; QLineEdit hands the validator only the result.
  QString lastText_;
};

}  // namespace calsheet
