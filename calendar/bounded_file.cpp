#include "calendar/bounded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "calendar/quoted.h"

namespace calsheet {
namespace {

std::string BoundText(std::size_t bound) {
  constexpr std::size_t MiB = 1024 * 1024;
  if (bound % MiB == 0) return std::to_string(bound / MiB) + " MiB";
  return std::to_string(bound) + " bytes";
}

}  // namespace

std::variant<std::string, FileProblem> ReadBoundedFile(const std::string& path,
                                                       std::string_view what, std::size_t bound) {
  const std::string named = std::string(what) + " " + Quoted(path);
  const auto failure = [&named](const char* verb) {
    return FileProblem{std::string("cannot ") + verb + " " + named + ": " + std::strerror(errno)};
  };
  const FileProblem tooLarge{named + " is larger than " + BoundText(bound)};
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return failure("open");
  struct stat status {};
  const bool regular = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
  if (regular && static_cast<std::uintmax_t>(status.st_size) > bound) {
    ::close(descriptor);
    return tooLarge;
  }
  // Room for one byte past the bound, reserved once: appends within it never reallocate, and
  // pages not yet read into are not taken from the system.
  const std::size_t room = (regular ? static_cast<std::size_t>(status.st_size) : bound) + 1;
  std::string bytes;
  bytes.reserve(std::min(room, bound + 1));
  char buffer[65536];
  while (bytes.size() <= bound) {
    const std::size_t wanted = std::min(sizeof buffer, bound + 1 - bytes.size());
    const ssize_t got = ::read(descriptor, buffer, wanted);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      const FileProblem problem = failure("read");
      ::close(descriptor);
      return problem;
    }
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(descriptor);
  if (bytes.size() > bound) return tooLarge;
  return bytes;
}

}  // namespace calsheet
