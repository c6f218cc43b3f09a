#include "image/sheet_icon.h"

#include <QColor>
#include <QPixmap>
#include <algorithm>
#include <vector>

#include "calendar/holiday_entry.h"
#include "render/month_sheet.h"
#include "render/sheet_canvas.h"
#include "render/sheet_geometry.h"

namespace calsheet {
namespace {

// The rows below the grid's halo are never drawn; leaving them out centres the sheet itself.
constexpr int DrawnHeight = sheet_geometry::GridTop + sheet_geometry::GridHeight + 1;  // 81

QRgb Opaque(Rgb colour) {
  return qRgb(colour.r, colour.g, colour.b);
}

// The sheet, each pixel a block of scale x scale, centred on the square.
void DrawSheetIcon(QImage& icon, int scale) {
  SheetCanvas canvas(White);
  const std::vector<HolidayEntry> entries(NationalHolidayTable.begin(), NationalHolidayTable.end());
  DrawSheet(canvas, SheetOptions{}, u"2001", u"03", entries);
  const int left = (icon.width() - SheetCanvas::Width * scale) / 2;
  const int top = (icon.height() - DrawnHeight * scale) / 2;
  for (int y = 0; y < DrawnHeight * scale; ++y) {
    for (int x = 0; x < SheetCanvas::Width * scale; ++x) {
      icon.setPixel(left + x, top + y, Opaque(canvas.PixelAt(x / scale, y / scale)));
    }
  }
}

// A page with a black edge and a red head, and below it rows of day blocks of at least two pixels:
// a week of seven where the page is wide enough, else as many as fit, up to four.
void DrawMonthGlyph(QImage& icon) {
  const int size = icon.width();
  const int margin = std::max(1, size / 16);
  const int edge = std::max(1, size / 32);
  const QRect page(margin, margin, size - 2 * margin, size - 2 * margin);
  const auto fill = [&](QRect area, Rgb colour) {
    area &= icon.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) icon.setPixel(x, y, Opaque(colour));
    }
  };
  fill(page, Black);
  const QRect inside = page.adjusted(edge, edge, -edge, -edge);
  fill(inside, White);
  const int head = std::max(2, inside.height() / 4);
  fill(QRect(inside.left(), inside.top(), inside.width(), head), Red);

  const int gap = std::max(1, size / 32);
  int columns = 7;
  while (columns > 2 && (inside.width() - gap) / columns < 2 + gap) columns = std::min(4, columns - 1);
  const int cell = (inside.width() - gap) / columns;
  const QRect days(inside.left() + gap, inside.top() + head + gap, inside.width() - gap,
                   inside.height() - head - gap);
  const int rows = std::max(1, days.height() / cell);
  // What the blocks leave over is shared out on both sides.
  const int left = days.left() + (days.width() - columns * cell) / 2;
  const int top = days.top() + (days.height() - rows * cell) / 2;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const Rgb colour = column == 0 ? Red : column == columns - 1 ? Blue : Black;
      fill(QRect(left + column * cell, top + row * cell, cell - gap, cell - gap), colour);
    }
  }
}

}  // namespace

QImage SheetIcon(int size) {
  if (size < 1) return {};
  QImage icon(size, size, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  const int scale = std::min(size / SheetCanvas::Width, size / DrawnHeight);
  if (scale >= 1) {
    DrawSheetIcon(icon, scale);
  } else {
    DrawMonthGlyph(icon);
  }
  return icon;
}

QIcon WindowIcon() {
  QIcon icon;
  for (const int size : IconSizes) icon.addPixmap(QPixmap::fromImage(SheetIcon(size)));
  return icon;
}

}  // namespace calsheet
