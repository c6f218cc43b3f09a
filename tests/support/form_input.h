#pragma once

// What a user does to the window in a widget test: needs calsheet::ui and Qt Test, which only the
// widget tests link.
#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QString>
#include <QtTest>

#include "ui/form1.h"
#include "ui/text_box.h"

namespace calsheet::test {

// A custom holiday typed into the boxes and added with the button.
inline void Custom(Form1& form, const QString& month, const QString& day, const QString& comment) {
  form.Text3->SetText(month.toStdU16String());
  form.Text4->SetText(day.toStdU16String());
  form.Text5->SetText(comment.toStdU16String());
  QTest::mouseClick(form.Command6, Qt::LeftButton);
}

// Bytes on the clipboard under one format, as another program would put them there.
inline void Offer(const QString& format, const QByteArray& bytes) {
  auto* data = new QMimeData;
  data->setData(format, bytes);
  QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace calsheet::test
