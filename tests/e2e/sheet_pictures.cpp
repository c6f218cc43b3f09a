#include "tests/e2e/sheet_pictures.h"

#include <QByteArray>
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QString>
#include <sstream>

#include "render/digit_font.h"
#include "render/month_sheet.h"
#include "render/sheet_canvas.h"
#include "tests/support/child_process.h"
#include "tests/support/rgb_image_of.h"

namespace calsheet::e2e {

using namespace calsheet::test;

namespace {

std::string Text(Rgb colour) {
  std::ostringstream text;
  text << '(' << int{colour.r} << ',' << int{colour.g} << ',' << int{colour.b} << ')';
  return text.str();
}

}  // namespace

Rgb ToolkitWindowColour() {
  const QColor colour = QGuiApplication::palette().color(QPalette::Active, QPalette::Window);
  return Rgb{static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
             static_cast<std::uint8_t>(colour.blue())};
}

std::vector<HolidayEntry> NationalEntries() {
  return {NationalHolidayTable.begin(), NationalHolidayTable.end()};
}

RgbImage GradientPicture(std::int32_t width, std::int32_t height) {
  RgbImage picture{width, height, {}};
  for (std::int32_t y = 0; y < height; ++y) {
    for (std::int32_t x = 0; x < width; ++x) {
      picture.pixels.push_back(Rgb{static_cast<std::uint8_t>(x * 3),
                                   static_cast<std::uint8_t>(y * 2),
                                   static_cast<std::uint8_t>(128 + x - y)});
    }
  }
  return picture;
}

void SavePng(const RgbImage& picture, const std::filesystem::path& file) {
  QImage image(picture.width, picture.height, QImage::Format_RGB32);
  for (std::int32_t y = 0; y < picture.height; ++y) {
    for (std::int32_t x = 0; x < picture.width; ++x) {
      const Rgb pixel = picture.At(x, y);
      image.setPixel(x, y, qRgb(pixel.r, pixel.g, pixel.b));
    }
  }
  if (!image.save(QString::fromStdString(file.string()), "PNG")) {
    throw HarnessError("cannot write " + file.string());
  }
}

std::optional<RgbImage> Decoded(const std::string& bytes, const char* format) {
  const QImage image = QImage::fromData(
      QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())), format);
  if (image.isNull()) return std::nullopt;
  return RgbImageOf(image);
}

RgbImage BareBackground(Rgb colour, const BackgroundPicture& picture) {
  SheetCanvas canvas(colour);
  ResetCanvas(canvas, picture);
  return canvas.ToImage();
}

RgbImage ExpectedSheet(Rgb colour, const BackgroundPicture& picture, std::u16string_view year,
                       std::u16string_view month, std::span<const HolidayEntry> entries,
                       NationalTable national) {
  InitDigitFont();
  SheetCanvas canvas(colour);
  ResetCanvas(canvas, picture);
  DrawSheet(canvas, SheetOptions{}, year, month, entries, national);
  return canvas.ToImage();
}

::testing::AssertionResult SamePicture(const RgbImage& actual, const RgbImage& expected) {
  if (actual.width != expected.width || actual.height != expected.height) {
    return ::testing::AssertionFailure()
           << "the picture is " << actual.width << " x " << actual.height << ", expected "
           << expected.width << " x " << expected.height;
  }
  std::size_t differing = 0;
  std::ostringstream first;
  for (std::int32_t y = 0; y < expected.height; ++y) {
    for (std::int32_t x = 0; x < expected.width; ++x) {
      if (actual.At(x, y) == expected.At(x, y)) continue;
      if (++differing <= 8) {
        first << "\n  (" << x << ',' << y << ") is " << Text(actual.At(x, y)) << ", expected "
              << Text(expected.At(x, y));
      }
    }
  }
  if (differing == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << differing << " pixels differ, first:" << first.str();
}

}  // namespace calsheet::e2e
