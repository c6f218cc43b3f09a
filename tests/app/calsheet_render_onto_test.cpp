// calsheet-render --onto, read back with Qt's decoders: each file against the picture, with what
// the same run draws without --onto laid at its place by hand.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>

#include <QImageReader>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/app/render_tool_fixture.h"

namespace calsheet {
namespace {

// Larger than a sheet of 101 x 96 on both sides, so a single sheet has 399 pixels of play across
// and 304 down. The places in the cases below are worked out from these two sizes.
constexpr int PictureWidth = 500;
constexpr int PictureHeight = 400;

// A colour of its own in nearly every pixel, so that a pixel out of place shows; with
// `transparent`, every other pixel is fully transparent.
QImage Wallpaper(int width, int height, bool transparent) {
  QImage picture(width, height, transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Alpha is 0 where x + y is even, as in a chessboard, and 255 elsewhere. There are no values
      // between, so the test needs no blending.
      const int alpha = transparent && (x + y) % 2 == 0 ? 0 : 255;
      // 7 and 5 are odd, so red repeats after 256 columns and green after 256 rows. Two pixels
      // share a colour only if both their distances are multiples of 256, as (0, 0) and (256, 0)
      // do.
      picture.setPixel(x, y, qRgba(x * 7 % 256, y * 5 % 256, (x + 3 * y) % 256, alpha));
    }
  }
  return picture;
}

// Gives the pixels as stored, without turning them by any orientation noted in the file. A file
// that cannot be read gives a null image.
QImage Decoded(const QString& path) {
  QImageReader reader(path);
  reader.setAutoTransform(false);
  return reader.read();
}

// One run of the tool with --onto. The drawing options also go to the reference runs; the place
// and the scale do not, since the test applies those itself.
struct OntoCase {
  const char* name;
  const char* picture;                // its file name, which tells the format
  bool transparent;
  std::vector<std::string> drawing;   // what the run draws: the same without --onto
  std::vector<std::string> place;     // --at, --margin
  int scale;
  int left;                           // where the drawing's top-left lands, worked out by hand
  int top;
  std::vector<std::string> months;    // one file each
};

class CalsheetRenderOntoTest : public CalsheetRenderTest {
 protected:
  // The run's drawing without --onto, over one colour that no sheet draws.
  std::vector<QImage> Drawn(const OntoCase& c, const char* colour) {
    // The colour is part of the file name, so that the two reference runs of a case do not
    // overwrite each other.
    const std::string prefix = std::string("over-") + colour + "-";
    std::vector<std::string> arguments{"--year", "2027", "--month", "01", "--background-colour",
                                       colour,   "-o",     prefix + "%Y-%m.png"};
    arguments.insert(arguments.end(), c.drawing.begin(), c.drawing.end());
    const ToolRun run = RunTool(arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    std::vector<QImage> drawn;
    for (const std::string& month : c.months) {
      // RGB32 reads back with full alpha, so pixels of the two runs can be compared as whole
      // values.
      drawn.push_back(Decoded(Output((prefix + month + ".png").c_str()))
                          .convertToFormat(QImage::Format_RGB32));
    }
    return drawn;
  }
};

// For each case the expected picture is built pixel by pixel from the decoded wallpaper and two
// reference runs, then compared with what --onto wrote.
TEST_F(CalsheetRenderOntoTest, DrawnPixelsAsBlocksAtTheirPlaceAndThePictureElsewhere) {
  // Places are counted from the far edges. At bottom-right, scale 3 and margin 7, a sheet is 303 x
  // 288, so left is 500 - 303 - 7 = 190 and top 400 - 288 - 7 = 105. The 2x2 page with its default
  // gap is 206 x 196, and the default margin of 16 puts it at 278, 188.
  const OntoCase cases[] = {
      {"JPEG at the default place", "wall.jpg", false, {}, {}, 1, 0, 0, {"2027-01"}},
      {"BMP at top-left", "wall.bmp", false, {}, {"--at", "top-left", "--margin", "5"}, 1, 5, 5,
       {"2027-01"}},
      {"top-right, no margin", "wall.png", false, {}, {"--at", "top-right", "--margin", "0"}, 1,
       399, 0, {"2027-01"}},
      {"bottom-left, the default margin", "wall.png", false, {}, {"--at", "bottom-left"}, 1, 16,
       288, {"2027-01"}},
      {"bottom-right at scale 3", "wall.png", false, {}, {"--at", "bottom-right", "--margin", "7"},
       3, 190, 105, {"2027-01"}},
      {"X,Y flush with the far corner", "wall.png", false, {}, {"--at", "399,304"}, 1, 399, 304,
       {"2027-01"}},
      {"X,Y at scale 3", "wall.png", false, {"--saturday-red", "--outline-grid"},
       {"--at", "123,45"}, 3, 123, 45, {"2027-01"}},
      // Three sheets on a page of four: the labels are drawn, the gaps and the empty cell are
      // the picture's.
      {"a page of 2x2 with labels", "wall.png", false, {"--tile", "2x2", "--count", "3"},
       {"--at", "bottom-right"}, 1, 278, 188, {"2027-01"}},
      {"a page at scale 2", "wall.png", false, {"--tile", "2x1", "--gap", "9", "--no-outline-digits"},
       {"--at", "1,2"}, 2, 1, 2, {"2027-01"}},
      {"a transparent PNG over white", "clear.png", true, {}, {"--at", "50,60"}, 2, 50, 60,
       {"2027-01"}},
      {"a year of wallpapers, the picture's name in Latin-1", "wallp\xE4per.png", false,
       {"--count", "3"}, {"--at", "20,30"}, 1, 20, 30, {"2027-01", "2027-02", "2027-03"}},
  };
  for (const OntoCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Saved under a plain name of the same extension, which a QString holds, then renamed.
    const std::string name(c.picture);
    // Keeps the extension, since Qt chooses the format to save from it.
    const std::string saved = Input("saved") + name.substr(name.rfind('.'));
    const QImage wallpaper = Wallpaper(PictureWidth, PictureHeight, c.transparent);
    ASSERT_TRUE(wallpaper.save(QString::fromStdString(saved)));
    // The picture as a decoder reads it (a JPEG's pixels are not those saved).
    const QImage picture =
        Decoded(QString::fromStdString(saved)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(std::rename(saved.c_str(), Input(c.picture).c_str()), 0);
    // A pixel the sheet draws is the same over any colour; the others show the colour.
    const std::vector<QImage> overA = Drawn(c, "010203");
    // The two colours differ in every channel, so a background pixel cannot look equal in both
    // runs.
    const std::vector<QImage> overB = Drawn(c, "FDFCFB");

    // The table named, so that the 2001 table's note on 2027 stays out of the exact stderr.
    std::vector<std::string> arguments{"--national", "table", "--year", "2027", "--month", "01",
                                       "--scale", std::to_string(c.scale), "--onto",
                                       Input(c.picture), "-o", "onto-%Y-%m.png"};
    arguments.insert(arguments.end(), c.drawing.begin(), c.drawing.end());
    arguments.insert(arguments.end(), c.place.begin(), c.place.end());
    const ToolRun run = RunTool(arguments);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // One file for each month and no more. The reference files lie in the same folder, but their
    // names start with "over-" and the filter passes them by.
    EXPECT_EQ(WorkFolder().filter("onto-").size(), static_cast<int>(c.months.size()));

    for (std::size_t file = 0; file < c.months.size(); ++file) {
      SCOPED_TRACE(c.months[file]);
      const QImage written = Decoded(Output(("onto-" + c.months[file] + ".png").c_str()));
      ASSERT_EQ(written.size(), QSize(PictureWidth, PictureHeight));
      // The written file is opaque even when the wallpaper had transparent pixels.
      EXPECT_FALSE(written.hasAlphaChannel());
      const QImage& a = overA[file];
      const QImage& b = overB[file];
      int differences = 0;
      int drawnPixels = 0;
      // Both loops stop after five differences, so a drawing at the wrong place does not flood the
      // log.
      for (int y = 0; y < PictureHeight && differences < 5; ++y) {
        for (int x = 0; x < PictureWidth && differences < 5; ++x) {
          // Each drawn pixel covers a block of scale x scale. Division rounds towards zero, so
          // with left 190 and scale 3 the column 189 also gives dx 0; the test of x and y against
          // the corner below is what keeps it outside.
          const int dx = (x - c.left) / c.scale, dy = (y - c.top) / c.scale;
          const bool inside = x >= c.left && y >= c.top && dx < a.width() && dy < a.height();
          QRgb expected = picture.pixel(x, y);
          // A fully transparent pixel keeps a colour under its alpha of 0, but white is what must
          // show.
          if (qAlpha(expected) == 0) expected = qRgb(255, 255, 255);
          // Where the two runs differ, the sheet drew nothing, and the wallpaper stays the
          // expected value. This covers the gaps and empty cells of a page too.
          if (inside && a.pixel(dx, dy) == b.pixel(dx, dy)) {
            expected = a.pixel(dx, dy);
            ++drawnPixels;
          }
          // Sets the alpha to full, because the written picture has no alpha channel and its
          // pixels read back as opaque.
          if (written.pixel(x, y) != (expected | 0xFF000000u)) {
            ADD_FAILURE() << "pixel (" << x << "," << y << ")";
            ++differences;
          }
        }
      }
      // Guards against an empty comparison: if the reference runs had drawn nothing, the untouched
      // wallpaper would pass. At scale 3 more than 9000 pixels must come from the drawing.
      EXPECT_GT(drawnPixels, 1000 * c.scale * c.scale);
    }
    // The next case counts the files in this folder and reuses the same names, so nothing may
    // stay. The picture is removed with unlink because its name may hold a Latin-1 byte.
    for (const QString& file : WorkFolder()) QFile::remove(Output(file.toLatin1().constData()));
    EXPECT_EQ(::unlink(Input(c.picture).c_str()), 0);
  }
}

// Two groups of refusals: drawings that do not fit, whose message is checked in full, and unusable
// pictures or options, where a part of the message is enough.
TEST_F(CalsheetRenderOntoTest, WhatCannotBeDrawnOntoIsRefused) {
  ASSERT_TRUE(Wallpaper(200, 100, false).save(QString::fromStdString(Input("small.png"))));
  // This picture and the next are one pixel above the limit, each on a different side, so both the
  // width and the height are checked.
  ASSERT_TRUE(Wallpaper(16385, 1, false).save(QString::fromStdString(Input("wide.png"))));
  ASSERT_TRUE(Wallpaper(1, 16385, false).save(QString::fromStdString(Input("tall.bmp"))));
  WriteInput("notes.png", "not a picture\n");
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  const std::string small = Input("small.png");
  // Builds the expected text from the size of the drawing and the place as the message words it.
  const auto notFitting = [&small](const char* drawing, const char* at) {
    return std::string(drawing) + " does not fit onto \"" + small + "\" (200 x 100 pixels) at " + at;
  };
  // Most of these miss by little. At 100,4 the right edge is 100 + 101 = 201 against 200 while the
  // height just fits; at 99,5 the width just fits and the bottom is 5 + 96 = 101 against 100. A
  // margin of 5 fails by that same row.
  const Case cases[] = {
      {{"--scale", "2"}, notFitting("a sheet of 202 x 192 pixels", "0,0")},
      {{"--at", "100,4"}, notFitting("a sheet of 101 x 96 pixels", "100,4")},
      {{"--at", "99,5"}, notFitting("a sheet of 101 x 96 pixels", "99,5")},
      {{"--at", "bottom-right", "--margin", "5"},
       notFitting("a sheet of 101 x 96 pixels", "bottom-right with a margin of 5")},
      {{"--tile", "2x1", "--at", "top-left", "--margin", "0"},
       notFitting("a page of 206 x 96 pixels", "top-left with a margin of 0")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    std::vector<std::string> arguments{"--onto", small, "-o", "x.png"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const ToolRun run = RunTool(arguments);
    EXPECT_EQ(run.status, 2);
    // Compares the whole of stderr, so a second line or a further note would fail as well.
    EXPECT_EQ(run.err, std::string("calsheet-render: ") + c.message + "\n");
    EXPECT_TRUE(WorkFolder().isEmpty());
  }
  // The last cases are about options: pairs that exclude each other, options that need another
  // one, and values out of form or range, such as a margin of 16385.
  const Case unusable[] = {
      {{"--onto", Input("wide.png")},
       "a picture of 16385 x 1 pixels is above the limit of 16384 pixels on a side"},
      {{"--onto", Input("tall.bmp")}, "a picture of 1 x 16385 pixels is above the limit"},
      {{"--onto", Input("missing.png")}, "cannot use picture"},
      {{"--onto", Input("notes.png")}, "not a PNG, BMP or JPEG image"},
      {{"--onto", small, "--background", small}, "--onto and --background go not together"},
      {{"--onto", small, "--background-colour", "000000"}, "--onto and --background-colour"},
      {{"--at", "0,0"}, "--at needs --onto"},
      {{"--onto", small, "--at", "1,1", "--margin", "1"}, "--margin needs --at with a corner"},
      {{"--onto", small, "--at", "-1,1"}, "bad place \"-1,1\""},
      {{"--onto", small, "--margin", "16385", "--at", "top-left"}, "bad margin \"16385\""},
  };
  for (const Case& c : unusable) {
    SCOPED_TRACE(c.message);
    std::vector<std::string> arguments{"-o", "x.png"};
    // Each case brings its own --onto or leaves it out, so the common part is just the output
    // name.
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const ToolRun run = RunTool(arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.rfind("calsheet-render: ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // Exactly one newline: one fault is reported in one line, with no usage text after it.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_TRUE(WorkFolder().isEmpty());
  }
}

}  // namespace
}  // namespace calsheet
