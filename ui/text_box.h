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

  // Keeps `widest` with the cursor after it in sight without scrolling: the box takes the
  // window's font at the largest size, not above it, at which the text fits its width. Fitted
  // again when the font, the style or the screen changes.
  void FitText(const QString& widest);

 protected:
  bool event(QEvent* event) override;

 private:
  friend class TypingLimitValidator;

  void Fit();
  bool Fits(const QFont& font) const;

  QString widest_;
  int typingLimit_ = 0;
  bool settingText_ = false;
  // The text before the edit being validated; QLineEdit hands the validator only the result.
  QString lastText_;
};

}  // namespace calsheet
