#include "ui/dropped_holidays.h"

#include <QFile>
#include <QFileInfo>
#include <variant>

#include "calendar/holiday_line_check.h"
#include "calendar/holiday_text.h"

namespace calsheet {
namespace {

// Read whole while the drag passes over the window, where 4 MiB take under 0.1 s: some 200 000
// entries, beyond any list a user keeps. Ctrl+O reads a larger file.
constexpr qint64 LargestHolidaysFile = 4 * 1024 * 1024;

}  // namespace

std::optional<std::vector<HolidayEntry>> HolidaysInFile(const QString& path, NationalTable table) {
  const QFileInfo file(path);
  if (!file.isFile() || file.size() > LargestHolidaysFile) return std::nullopt;
  auto read = ReadHolidaysFile(QFile::encodeName(path).toStdString());
  auto* entries = std::get_if<std::vector<HolidayEntry>>(&read);
  if (entries == nullptr) return std::nullopt;
  bool some = false;
  for (const HolidayEntry& entry : *entries) {
    if (IsBlankLine(entry)) continue;
    if (!MarksSomeDay(entry, table)) return std::nullopt;
    some = true;
  }
  if (!some) return std::nullopt;
  return std::move(*entries);
}

}  // namespace calsheet
