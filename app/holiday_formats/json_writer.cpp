/*
 * Puts the array's brackets and separators around records that Qt serializes. A separator goes
 * before its record, since a record cannot know whether another follows; wroteRecord_ tells Record
 * whether a comma is due and End whether a line is still open.
 */
#include "app/holiday_formats/json_writer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace calsheet::holiday_formats {

std::string JsonWriter::Begin() {
  return "[";
}

std::string JsonWriter::Record(const ListedHoliday& day) {
  QJsonArray names;
  for (const std::u16string& name : day.names) names.append(QString::fromStdU16String(name));
  const QJsonObject record{
      {QStringLiteral("date"), QString::fromStdString(DateText(day))},
      {QStringLiteral("names"), names},
      {QStringLiteral("national"), day.national},
      {QStringLiteral("announced"), day.announced},
  };
  const QByteArray text = QJsonDocument(record).toJson(QJsonDocument::Compact);
  // Two records give "[", a line end, the first, a comma and line end, the second; no records give
  // "[]".
  const char* separator = wroteRecord_ ? ",\n" : "\n";
  wroteRecord_ = true;
  return separator + text.toStdString();
}

std::string JsonWriter::End() {
  return wroteRecord_ ? "\n]\n" : "]\n";
}

}  // namespace calsheet::holiday_formats
