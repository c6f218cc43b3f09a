#include "app/calsheet-render/sheet_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace calsheet::render_tool {
namespace {

static_assert(sizeof(Rgb) == 3, "canvas rows are copied as packed RGB bytes");

std::string Failure(const std::string& path, int error) {
  return "cannot write \"" + path + "\": " + std::strerror(error);
}

// A name in the target's own folder, so that the rename never crosses file systems; hidden, so
// that it does not show up as a picture while it is being written.
std::string TemporaryNameFor(const std::string& target, std::size_t index, int attempt) {
  const std::size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  return folder + "." + name + "." + std::to_string(::getpid()) + "-" + std::to_string(index) +
         "-" + std::to_string(attempt) + ".tmp";
}

bool WriteAll(int descriptor, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(descriptor, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

QImage RgbImageOf(const SheetCanvas& canvas) {
  QImage image(SheetCanvas::Width, SheetCanvas::Height, QImage::Format_RGB888);
  const SheetCanvas::Pixels& pixels = canvas.AllPixels();
  for (int y = 0; y < SheetCanvas::Height; ++y) {
    std::memcpy(image.scanLine(y), &pixels[static_cast<std::size_t>(y) * SheetCanvas::Width],
                SheetCanvas::Width * sizeof(Rgb));
  }
  return image;
}

// A sheet without a background picture has at most five colours. As a palette image its PNG is
// a third of the data to filter and compress, which more than halves the time to encode it, and
// decodes to the same pixels. Null when the canvas holds more than 256 colours.
QImage PaletteImageOf(const SheetCanvas& canvas) {
  QImage image(SheetCanvas::Width, SheetCanvas::Height, QImage::Format_Indexed8);
  QList<QRgb> palette;
  const SheetCanvas::Pixels& pixels = canvas.AllPixels();
  Rgb last = pixels[0];
  int lastIndex = -1;
  for (int y = 0; y < SheetCanvas::Height; ++y) {
    uchar* line = image.scanLine(y);
    for (int x = 0; x < SheetCanvas::Width; ++x) {
      const Rgb pixel = pixels[static_cast<std::size_t>(y) * SheetCanvas::Width + x];
      if (lastIndex < 0 || pixel != last) {
        const QRgb colour = qRgb(pixel.r, pixel.g, pixel.b);
        lastIndex = static_cast<int>(palette.indexOf(colour));
        if (lastIndex < 0) {
          if (palette.size() == 256) return {};
          lastIndex = static_cast<int>(palette.size());
          palette.push_back(colour);
        }
        last = pixel;
      }
      line[x] = static_cast<uchar>(lastIndex);
    }
  }
  image.setColorTable(palette);
  return image;
}

}  // namespace

QByteArray EncodeSheet(const SheetCanvas& canvas, FileFormat format) {
  const QImage image = format == FileFormat::Png ? PaletteImageOf(canvas) : QImage();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // Qt writes a picture without alpha as BMP with 24 bits per pixel and no compression.
  QImageWriter writer(&buffer, format == FileFormat::Png ? "png" : "bmp");
  // For PNG, Qt turns the quality into the zlib level as (100 - quality) * 9 / 91: 80 is level 1.
  // Compressing harder saves a few hundred bytes a sheet and doubles the time a run spends.
  if (format == FileFormat::Png) writer.setQuality(80);
  if (!writer.write(image.isNull() ? RgbImageOf(canvas) : image)) return {};
  return bytes;
}

StagedFiles::~StagedFiles() {
  for (const Slot& slot : slots_) {
    if (!slot.temporary.empty()) ::unlink(slot.temporary.c_str());
  }
}

std::optional<std::string> StagedFiles::Stage(std::size_t index, const std::string& target,
                                              const QByteArray& bytes) {
  Slot& slot = slots_[index];
  slot.target = target;
  // The rename would fail on a folder; finding out now keeps a run from stopping half-committed.
  struct stat status {};
  if (::stat(target.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
    return Failure(target, EISDIR);
  }
  int descriptor = -1;
  std::string temporary;
  for (int attempt = 0; descriptor < 0; ++attempt) {
    temporary = TemporaryNameFor(target, index, attempt);
    // 0666 and the umask give the file the permissions of any other new file.
    descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0 && (errno != EEXIST || attempt == 100)) return Failure(target, errno);
  }
  slot.temporary = temporary;
  const bool written =
      WriteAll(descriptor, bytes.constData(), static_cast<std::size_t>(bytes.size()));
  const int writeError = errno;
  // A full disk may show only when the data is flushed at close.
  if (::close(descriptor) != 0 || !written) {
    const int error = written ? errno : writeError;
    ::unlink(temporary.c_str());
    slot.temporary.clear();
    return Failure(target, error);
  }
  return std::nullopt;
}

std::optional<std::string> StagedFiles::Commit() {
  for (; committed_ < slots_.size(); ++committed_) {
    Slot& slot = slots_[committed_];
    if (std::rename(slot.temporary.c_str(), slot.target.c_str()) != 0) {
      return Failure(slot.target, errno);
    }
    slot.temporary.clear();
  }
  return std::nullopt;
}

}  // namespace calsheet::render_tool
