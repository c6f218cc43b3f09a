#include "ui/dropped_holidays.h"

#include <QFile>
#include <QFileInfo>
#include <string_view>
#include <variant>

#include "calendar/holiday_text.h"

namespace calsheet {
namespace {

// Read whole while the drag passes over the window, where 4 MiB take under 0.1 s: some 200 000
// entries, beyond any list a user keeps. Ctrl+O reads a larger file.
constexpr qint64 LargestHolidaysFile = 4 * 1024 * 1024;

}  // namespace

bool IsHolidaysText(const QString& path) {
  const QFileInfo info(path);
  if (!info.isFile() || info.size() > LargestHolidaysFile) return false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.read(LargestHolidaysFile + 1);
  if (bytes.size() > LargestHolidaysFile) return false;
  const auto lines = ParseHolidays(std::string_view(bytes.constData(), std::size_t(bytes.size())));
  return std::holds_alternative<HolidayLines>(lines);
}

}  // namespace calsheet
