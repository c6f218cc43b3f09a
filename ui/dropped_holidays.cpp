#include "ui/dropped_holidays.h"

#include <QFile>
#include <QFileInfo>
#include <string_view>
#include <variant>

#include "calendar/bounded_file.h"
#include "calendar/holiday_text.h"

namespace calsheet {
namespace {

// Read whole while the drag passes over the window, where 4 MiB take under 0.1 s: some 200 000
// entries, beyond any list a user keeps. Ctrl+O reads a larger file.
constexpr std::size_t LargestHolidaysFile = 4 * 1024 * 1024;

}  // namespace

bool IsHolidaysText(const QString& path) {
  const QFileInfo info(path);
  // Not a device or a FIFO, which may never end, or never open.
  if (!info.isFile()) return false;
  const auto bytes =
      ReadBoundedFile(QFile::encodeName(path).toStdString(), "holidays file", LargestHolidaysFile);
  if (!std::holds_alternative<std::string>(bytes)) return false;
  const auto lines = ParseHolidays(std::get<std::string>(bytes));
  return std::holds_alternative<std::vector<HolidayEntry>>(lines);
}

}  // namespace calsheet
