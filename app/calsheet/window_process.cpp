#include "app/calsheet/window_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>

namespace calsheet {
namespace {

// What the window's process says when it stays on without its window; its end says the rest.
constexpr char Serving = 'S';

constexpr std::array ForwardedSignals{SIGINT, SIGTERM, SIGHUP};

// The window's process's end of the link to the command, -1 elsewhere.
int toCommand = -1;

// Read by the command's signal handler.
volatile sig_atomic_t windowPid = 0;

void Forward(int signal) {
  if (windowPid > 0) kill(static_cast<pid_t>(windowPid), signal);
}

sigset_t Forwarded() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : ForwardedSignals) sigaddset(&set, signal);
  return set;
}

void ForwardWhileTheWindowIsOpen() {
  for (const int signal : ForwardedSignals) {
    struct sigaction previous {};
    sigaction(signal, nullptr, &previous);
    // A signal that the command was started to ignore (nohup) stays ignored, by both processes.
    if (previous.sa_handler == SIG_IGN) continue;
    struct sigaction forward {};
    forward.sa_handler = Forward;
    sigemptyset(&forward.sa_mask);
    forward.sa_flags = SA_RESTART;
    sigaction(signal, &forward, nullptr);
  }
}

// Ends the command as the window's process ended; a forwarded signal is raised again, so that a
// shell sees an interrupted command as one.
int StatusOf(int waitStatus) {
  if (WIFEXITED(waitStatus)) return WEXITSTATUS(waitStatus);
  const int signal = WTERMSIG(waitStatus);
  for (const int forwarded : ForwardedSignals) {
    if (forwarded != signal) continue;
    ::signal(signal, SIG_DFL);
    const sigset_t set = Forwarded();
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    raise(signal);
  }
  constexpr int KilledBySignal = 128;
  return KilledBySignal + signal;
}

int WaitForTheWindow(pid_t window, int fromWindow) {
  char said = 0;
  ssize_t count = 0;
  do {
    count = read(fromWindow, &said, 1);
  } while (count < 0 && errno == EINTR);
  close(fromWindow);
  // From here on nothing is forwarded: the window's process is either on its own, and Ctrl+C
  // must not take the copy away, or ended, and its pid is free once it is reaped.
  const sigset_t forwarded = Forwarded();
  sigprocmask(SIG_BLOCK, &forwarded, nullptr);
  windowPid = 0;
  if (count == 1 && said == Serving) {
    if (isatty(STDERR_FILENO) == 1) {
      std::fputs(
          "calsheet: the copied sheet stays on the clipboard until something else is copied\n",
          stderr);
    }
    return 0;
  }
  int status = 0;
  while (waitpid(window, &status, 0) < 0) {
    if (errno != EINTR) return 1;
  }
  return StatusOf(status);
}

}  // namespace

std::optional<int> SplitOffTheWindow() {
  std::array<int, 2> link{-1, -1};
  // A socket rather than a pipe: a command that is gone must not end the window's process with
  // SIGPIPE (MSG_NOSIGNAL).
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, link.data()) != 0) {
    std::perror("calsheet: cannot start the window's process");
    return 1;
  }
  // Held back until the command's handlers are in place, so that none is lost or acted on by
  // the default action in between.
  const sigset_t forwarded = Forwarded();
  sigset_t previousMask;
  sigprocmask(SIG_BLOCK, &forwarded, &previousMask);
  const pid_t window = fork();
  if (window < 0) {
    std::perror("calsheet: cannot start the window's process");
    sigprocmask(SIG_SETMASK, &previousMask, nullptr);
    return 1;
  }
  if (window == 0) {
    close(link[0]);
    toCommand = link[1];
    setsid();
    sigprocmask(SIG_SETMASK, &previousMask, nullptr);
    return std::nullopt;
  }
  close(link[1]);
  windowPid = window;
  ForwardWhileTheWindowIsOpen();
  sigprocmask(SIG_SETMASK, &previousMask, nullptr);
  return WaitForTheWindow(window, link[0]);
}

void LeaveTheCommand() {
  if (toCommand < 0) return;
  std::fflush(stdout);
  std::fflush(stderr);
  const int null = open("/dev/null", O_RDWR);
  if (null >= 0) {
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(null, stream);
    if (null > STDERR_FILENO) close(null);
  }
  send(toCommand, &Serving, 1, MSG_NOSIGNAL);
  close(toCommand);
  toCommand = -1;
}

}  // namespace calsheet
