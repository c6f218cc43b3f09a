#pragma once

#include <string_view>

namespace calsheet::options {

// Standard output that keeps its first failure, so that a full disk or a closed descriptor is
// reported instead of passing for a printed answer. SIGPIPE is left alone: a reader that stops
// early (`| head`) ends the program quietly, as with any other tool.
class StandardOutput {
 public:
  // False once any write has failed; later writes are dropped.
  bool Write(std::string_view text);
  // Flushes. On a failure prints "PROGRAM: cannot write standard output: REASON" on stderr and
  // gives ExitFailure; else ExitSuccess.
  int Finish(std::string_view program);

 private:
  int error_ = 0;
};

}  // namespace calsheet::options
