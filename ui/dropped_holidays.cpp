#include "ui/dropped_holidays.h"

#include <QFile>
#include <QFileInfo>
#include <optional>
#include <string_view>
#include <variant>

#include "calendar/holiday_text.h"
#include "calendar/official_list.h"

namespace calsheet {
namespace {

// Read whole while the drag passes over the window, where 4 MiB take under 0.1 s: some 200 000
// entries, beyond any list a user keeps. Ctrl+O reads a larger file.
constexpr qint64 LargestHolidaysFile = 4 * 1024 * 1024;

std::optional<QByteArray> SmallFileBytes(const QString& path) {
  const QFileInfo info(path);
  if (!info.isFile() || info.size() > LargestHolidaysFile) return std::nullopt;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray bytes = file.read(LargestHolidaysFile + 1);
  if (bytes.size() > LargestHolidaysFile) return std::nullopt;
  return bytes;
}

std::string_view View(const QByteArray& bytes) {
  return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

}  // namespace

bool IsHolidaysText(const QString& path) {
  const auto bytes = SmallFileBytes(path);
  return bytes && std::holds_alternative<std::vector<HolidayEntry>>(ParseHolidays(View(*bytes)));
}

bool IsOfficialList(const QString& path) {
  const auto bytes = SmallFileBytes(path);
  return bytes && law::LooksLikeOfficialList(View(*bytes));
}

}  // namespace calsheet
