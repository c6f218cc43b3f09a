// Draws the program's icon with its own renderer: the sheet of March 2001 with the national
// holidays, centred on a transparent square, since icon themes want square icons.
//
// Usage: calsheet-make-icon SIZE OUTPUT.png

#include <QColor>
#include <QImage>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "calendar/holiday_entry.h"
#include "render/digit_font.h"
#include "render/month_sheet.h"
#include "render/sheet_canvas.h"

int main(int argc, char* argv[]) {
  using calsheet::SheetCanvas;
  const int size = argc == 3 ? std::atoi(argv[1]) : 0;
  if (size < SheetCanvas::Width || size < SheetCanvas::Height) {
    std::fprintf(stderr, "usage: %s SIZE OUTPUT.png (SIZE at least %d)\n", argv[0],
                 SheetCanvas::Width);
    return 2;
  }

  calsheet::InitDigitFont();
  SheetCanvas canvas(calsheet::White);
  const std::vector<calsheet::HolidayEntry> entries(calsheet::NationalHolidayTable.begin(),
                                                    calsheet::NationalHolidayTable.end());
  calsheet::DrawSheet(canvas, calsheet::SheetOptions{}, u"2001", u"03", entries);

  QImage icon(size, size, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  // The rows below the grid are never drawn; leaving them out centres the sheet itself.
  constexpr int DrawnHeight = 81;
  const int left = (size - SheetCanvas::Width) / 2;
  const int top = (size - DrawnHeight) / 2;
  for (int y = 0; y < DrawnHeight; ++y) {
    for (int x = 0; x < SheetCanvas::Width; ++x) {
      const calsheet::Rgb pixel = canvas.PixelAt(x, y);
      icon.setPixelColor(left + x, top + y, QColor(pixel.r, pixel.g, pixel.b));
    }
  }
  if (!icon.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
    return 1;
  }
  return 0;
}
