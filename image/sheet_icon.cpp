#include "image/sheet_icon.h"

#include <QColor>
#include <vector>

#include "calendar/holiday_entry.h"
#include "render/month_sheet.h"
#include "render/sheet_canvas.h"
#include "render/sheet_geometry.h"

namespace calsheet {

QImage SheetIcon(int size) {
  if (size < SheetCanvas::Width || size < SheetCanvas::Height) return {};
  SheetCanvas canvas(White);
  const std::vector<HolidayEntry> entries(NationalHolidayTable.begin(), NationalHolidayTable.end());
  DrawSheet(canvas, SheetOptions{}, u"2001", u"03", entries);

  QImage icon(size, size, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  // The rows below the grid's halo are never drawn; leaving them out centres the sheet itself.
  constexpr int DrawnHeight = sheet_geometry::GridTop + sheet_geometry::GridHeight + 1;  // 81
  const int left = (size - SheetCanvas::Width) / 2;
  const int top = (size - DrawnHeight) / 2;
  for (int y = 0; y < DrawnHeight; ++y) {
    for (int x = 0; x < SheetCanvas::Width; ++x) {
      const Rgb pixel = canvas.PixelAt(x, y);
      icon.setPixelColor(left + x, top + y, QColor(pixel.r, pixel.g, pixel.b));
    }
  }
  return icon;
}

}  // namespace calsheet
