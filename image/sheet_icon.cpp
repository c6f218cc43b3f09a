#include "image/sheet_icon.h"

#include <QColor>
#include <QPixmap>
#include <vector>

#include "calendar/holiday_entry.h"
#include "render/month_sheet.h"
#include "render/sheet_canvas.h"
#include "render/sheet_geometry.h"

namespace calsheet {
namespace {

// The rows below the grid's halo are never drawn; leaving them out centres the sheet itself.
constexpr int DrawnHeight = sheet_geometry::GridTop + sheet_geometry::GridHeight + 1;  // 81

QImage DrawnSheet() {
  SheetCanvas canvas(White);
  const std::vector<HolidayEntry> entries(NationalHolidayTable.begin(), NationalHolidayTable.end());
  DrawSheet(canvas, SheetOptions{}, u"2001", u"03", entries);
  QImage sheet(SheetCanvas::Width, DrawnHeight, QImage::Format_ARGB32);
  for (int y = 0; y < DrawnHeight; ++y) {
    for (int x = 0; x < SheetCanvas::Width; ++x) {
      const Rgb pixel = canvas.PixelAt(x, y);
      sheet.setPixelColor(x, y, QColor(pixel.r, pixel.g, pixel.b));
    }
  }
  return sheet;
}

}  // namespace

QImage SheetIcon(int size) {
  if (size < 1) return {};
  QImage sheet = DrawnSheet();
  if (size < sheet.width()) {
    sheet = sheet.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }
  QImage icon(size, size, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  const int left = (size - sheet.width()) / 2;
  const int top = (size - sheet.height()) / 2;
  for (int y = 0; y < sheet.height(); ++y) {
    for (int x = 0; x < sheet.width(); ++x) icon.setPixel(left + x, top + y, sheet.pixel(x, y));
  }
  return icon;
}

QIcon WindowIcon() {
  QIcon icon;
  for (const int size : {16, 24, 32, 48, 64, 128}) {
    icon.addPixmap(QPixmap::fromImage(SheetIcon(size)));
  }
  return icon;
}

}  // namespace calsheet
