#include "app/options/standard_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/options/exit_status.h"

namespace calsheet::options {

bool StandardOutput::Write(std::string_view text) {
  if (error_ != 0) return false;
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) {
    error_ = errno != 0 ? errno : EIO;
    return false;
  }
  return true;
}

int StandardOutput::Finish(std::string_view program) {
  if (error_ == 0) {
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) error_ = errno != 0 ? errno : EIO;
  }
  if (error_ == 0) return ExitSuccess;
  const std::string line =
      std::string(program) + ": cannot write standard output: " + std::strerror(error_) + "\n";
  std::fputs(line.c_str(), stderr);
  return ExitFailure;
}

}  // namespace calsheet::options
