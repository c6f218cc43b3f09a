#pragma once

#include <QAbstractFileIconProvider>
#include <QMimeDatabase>

namespace calsheet {

// Icons and types of the files a file dialog lists, told by their names alone. Qt's own provider
// reads a file whose name says nothing, and a read of some files never returns (/proc/kmsg, as
// root): the dialog, and the window with it, would hang in such a folder.
class NameOnlyIconProvider final : public QAbstractFileIconProvider {
 public:
  QIcon icon(IconType type) const override;
  QIcon icon(const QFileInfo& info) const override;
  QString type(const QFileInfo& info) const override;

 private:
  QMimeType MimeTypeByName(const QFileInfo& info) const;

  QMimeDatabase mimeTypes_;
};

}  // namespace calsheet
