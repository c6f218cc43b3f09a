#pragma once

#include <QApplication>
#include <QByteArray>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QString>
#include <QTemporaryDir>
#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <memory>

namespace calsheet::test {

// Local files as a file manager drags them.
inline std::unique_ptr<QMimeData> Files(const QStringList& paths) {
  auto data = std::make_unique<QMimeData>();
  QList<QUrl> urls;
  for (const QString& path : paths) urls.append(QUrl::fromLocalFile(path));
  data->setUrls(urls);
  return data;
}

// A file of these bytes in the folder; its path.
inline QString Write(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes) {
  const QString path = folder.filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) qFatal("cannot write");
  return path;
}

struct DropResult {
  bool enterAccepted = false;
  bool moveAccepted = false;
  bool dropAccepted = false;
  Qt::DropAction action = Qt::IgnoreAction;
};

// What the toolkit sends while a drag enters `target`, moves over it and is released there.
inline DropResult DropOn(QWidget& target, const QMimeData& data) {
  const QPoint at = target.rect().center();
  const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
  DropResult result;
  QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&target, &enter);
  result.enterAccepted = enter.isAccepted();
  QDragMoveEvent move(at + QPoint(1, 0), offered, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&target, &move);
  result.moveAccepted = move.isAccepted();
  QDropEvent drop(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
  drop.setDropAction(Qt::MoveAction);
  QApplication::sendEvent(&target, &drop);
  result.dropAccepted = drop.isAccepted();
  result.action = drop.dropAction();
  return result;
}

}  // namespace calsheet::test
