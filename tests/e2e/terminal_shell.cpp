#include "tests/e2e/terminal_shell.h"

#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "tests/e2e/desktop.h"

namespace calsheet::e2e {

TerminalShell::TerminalShell(const Environment& environment) {
  // Built before the fork: the child may only exec.
  std::vector<std::string> words{"bash", "--norc", "--noprofile", "-i"};
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  Environment variables = environment;
  // A plain terminal and a plain prompt, so that the output is easy to read.
  variables.push_back("TERM=dumb");
  variables.push_back("PS1=$ ");
  std::vector<char*> envp;
  for (std::string& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);

  const pid_t pid = forkpty(&master_, nullptr, nullptr, nullptr);
  if (pid < 0) throw HarnessError("forkpty failed");
  if (pid == 0) {
    execvpe("bash", argv.data(), envp.data());
    _exit(127);
  }
  shell_ = Child(pid);
  reader_ = std::thread([this] { Read(); });
}

TerminalShell::~TerminalShell() {
  Close();
  shell_.Kill();
}

void TerminalShell::Read() {
  while (reading_) {
    pollfd ready{master_, POLLIN, 0};
    if (poll(&ready, 1, 20) <= 0 || (ready.revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
    char buffer[4096];
    const ssize_t count = read(master_, buffer, sizeof buffer);
    if (count > 0) {
      const std::lock_guard lock(mutex_);
      output_.append(buffer, static_cast<std::size_t>(count));
    } else if (count == 0 || errno != EINTR) {
      // Every process of the terminal has let it go (EIO).
      return;
    }
  }
}

void TerminalShell::Type(const std::string& text) {
  if (write(master_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
    throw HarnessError("cannot type into the terminal");
  }
}

std::string TerminalShell::Output() const {
  const std::lock_guard lock(mutex_);
  return output_;
}

bool TerminalShell::Shows(const std::string& text, Clock::duration patience) const {
  return WaitUntil([&] { return Output().find(text) != std::string::npos; }, patience);
}

void TerminalShell::Close() {
  if (master_ < 0) return;
  reading_ = false;
  if (reader_.joinable()) reader_.join();
  close(master_);
  master_ = -1;
}

}  // namespace calsheet::e2e
