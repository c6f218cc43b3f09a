#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/date_service.h"
#include "calendar/holiday_entry.h"
#include "image/canvas_image.h"
#include "render/digit_font.h"
#include "render/month_sheet.h"
#include "render/sheet_canvas.h"
#include "ui/canvas_view.h"
#include "ui/form1.h"
#include "ui/sorted_list_box.h"

namespace calsheet::test {

// Startup dates for windows that must not depend on the day the tests run.
inline Date March2001() {
  return MakeDate(2001, 3, 15);
}

inline std::vector<HolidayEntry> NationalEntries() {
  return {NationalHolidayTable.begin(), NationalHolidayTable.end()};
}

// What the window shows, read back from its painting rather than from the canvas.
inline QImage Shown(const Form1& form) {
  return form.Picture1->grab().toImage().convertToFormat(QImage::Format_RGB888);
}

// The sheet drawn independently of the window, on a canvas prepared as the window prepares its own.
inline QImage Expected(Rgb background, const BackgroundPicture& picture, std::u16string_view year,
                       std::u16string_view month,
                       const std::vector<HolidayEntry>& entries = NationalEntries(),
                       SheetOptions options = {}) {
  InitDigitFont();
  SheetCanvas canvas(background);
  ResetCanvas(canvas, picture);
  DrawSheet(canvas, options, year, month, entries);
  return CanvasImage(canvas);
}

// The texts of a list box in shown order.
inline QStringList Items(const SortedListBox& list) {
  QStringList items;
  for (int row = 0; row < list.count(); ++row) items.append(list.item(row)->text());
  return items;
}

// A picture in a file format, as another program would offer it.
inline QByteArray Encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

inline QString Q(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace calsheet::test
