#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace calsheet {

// The most any file read as text may hold: far beyond a list anyone keeps, and small enough that
// /dev/zero or a FIFO that never ends is refused at once rather than read until memory runs out.
inline constexpr std::size_t TextFileBound = 16 * 1024 * 1024;

struct FileProblem {
  std::string message;  // UTF-8, one line, naming the file
};

// The bytes of the file at `path` (the bytes given), or why not: it cannot be opened or read, or
// it holds more than `bound` bytes. `what` names the file in the message ("holidays file").
// Memory stays within the bound and a small buffer, whatever the file is.
std::variant<std::string, FileProblem> ReadBoundedFile(const std::string& path,
                                                       std::string_view what,
                                                       std::size_t bound = TextFileBound);

}  // namespace calsheet
