#include "ui/caption_text.h"

namespace calsheet {

ShownCaption CaptionAsShown(const QString& caption) {
  ShownCaption shown;
  for (qsizetype at = 0; at < caption.size(); ++at) {
    if (caption[at] == u'&' && at + 1 < caption.size()) {
      ++at;
      if (caption[at] != u'&' && shown.accessKey < 0) {
        shown.accessKey = static_cast<int>(shown.text.size());
      }
    }
    shown.text.append(caption[at]);
  }
  return shown;
}

QString SpokenCaption(const QString& caption) {
  // "(&X)" at the end, X not itself a marker.
  const qsizetype size = caption.size();
  if (size >= 4 && caption[size - 1] == u')' && caption[size - 2] != u'&' &&
      caption[size - 3] == u'&' && caption[size - 4] == u'(' &&
      (size < 5 || caption[size - 5] != u'&')) {
    return CaptionAsShown(caption.left(size - 4)).text;
  }
  return CaptionAsShown(caption).text;
}

}  // namespace calsheet
