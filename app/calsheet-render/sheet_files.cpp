#include "app/calsheet-render/sheet_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace calsheet::render_tool {
namespace {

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

}  // namespace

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
