#pragma once

#include <sys/types.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

#include "tests/support/child_process.h"

namespace calsheet::e2e {

using namespace calsheet::test;

// An interactive shell (bash, with job control and no start-up files) in a pseudo-terminal of its
// own, as a terminal window runs one: what it and its commands write is read all along, so that
// no writer blocks on a full terminal.
class TerminalShell {
 public:
  explicit TerminalShell(const Environment& environment);
  ~TerminalShell();
  TerminalShell(const TerminalShell&) = delete;
  TerminalShell& operator=(const TerminalShell&) = delete;

  // Typed as a user types it; "\x03" is Ctrl+C.
  void Type(const std::string& text);
  // Everything shown so far, the echo of what was typed included.
  std::string Output() const;
  // Polls until the output holds this text.
  bool Shows(const std::string& text, Clock::duration patience = Patience) const;
  // Closes the terminal, as closing its window does: the shell's session is hung up.
  void Close();

 private:
  void Read();

  int master_ = -1;
  Child shell_;
  mutable std::mutex mutex_;
  std::string output_;
  std::atomic<bool> reading_{true};
  std::thread reader_;
};

}  // namespace calsheet::e2e
