#pragma once

#include <QString>

namespace calsheet {

struct ShownCaption {
  QString text;        // as shown, with the access key's marker taken out
  int accessKey = -1;  // index into `text`, or -1
};

// "&&" shows one "&"; "&" marks the next character as the access key.
ShownCaption CaptionAsShown(const QString& caption);

// What a screen reader says for a caption: as shown, without a trailing access key in
// parentheses ("年(&Y)" reads 年), which a reader announces as the shortcut anyway.
QString SpokenCaption(const QString& caption);

}  // namespace calsheet
