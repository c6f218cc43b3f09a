#include "ui/dropped_holidays.h"

#include <QFile>
#include <QFileInfo>
#include <optional>
#include <string_view>
#include <variant>

#include "calendar/bounded_file.h"
#include "calendar/holiday_text.h"
#include "calendar/official_list.h"

namespace calsheet {
namespace {

// Read whole while the drag passes over the window, where 4 MiB take under 0.1 s: some 200 000
// entries, beyond any list a user keeps. Ctrl+O reads a larger file.
constexpr std::size_t LargestHolidaysFile = 4 * 1024 * 1024;

// Not a device or a FIFO, which may never end, or never open.
std::optional<std::string> SmallFileBytes(const QString& path) {
  if (!QFileInfo(path).isFile()) return std::nullopt;
  auto bytes =
      ReadBoundedFile(QFile::encodeName(path).toStdString(), "holidays file", LargestHolidaysFile);
  if (auto* read = std::get_if<std::string>(&bytes)) return std::move(*read);
  return std::nullopt;
}

}  // namespace

bool IsHolidaysText(const QString& path) {
  const auto bytes = SmallFileBytes(path);
  return bytes && std::holds_alternative<HolidayLines>(ParseHolidays(*bytes));
}

bool IsOfficialList(const QString& path) {
  const auto bytes = SmallFileBytes(path);
  return bytes && law::LooksLikeOfficialList(*bytes);
}

}  // namespace calsheet
