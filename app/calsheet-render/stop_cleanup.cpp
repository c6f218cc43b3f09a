/*
 * Keeps a process-wide set of temporary paths under one mutex and, when a stop signal arrives,
 * unlinks them and ends the process. The file operations hold the mutex across both the system
 * call and the change to the set, and the waiting thread takes it before walking the set.
 */
#include "app/calsheet-render/stop_cleanup.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_set>

namespace calsheet::render_tool {
namespace {

constexpr int StopSignals[] = {SIGINT, SIGTERM, SIGHUP};

struct Temporaries {
  std::mutex lock;
  std::unordered_set<std::string> paths;
};

// Never destroyed: a signal may come while the process exits.
Temporaries& Listed() {
  static auto* temporaries = new Temporaries;
  return *temporaries;
}

[[noreturn]] void WaitForStop(sigset_t signals) {
  int signal = 0;
  while (sigwait(&signals, &signal) != 0) {
  }
  Temporaries& temporaries = Listed();
  // Held until the end: no file is made or renamed after these are gone.
  temporaries.lock.lock();
  for (const std::string& path : temporaries.paths) ::unlink(path.c_str());
  // Skips destructors and exit handlers, with the mutex still held; SIGINT, number 2, gives status
  // 130.
  _exit(128 + signal);
}

}  // namespace

void CleanUpOnStop() {
  sigset_t signals;
  sigemptyset(&signals);
  for (const int signal : StopSignals) {
    struct sigaction current {};
    // An ignored signal stays out of the set, so it is neither blocked nor waited for.
    if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler != SIG_IGN) {
      sigaddset(&signals, signal);
    }
  }
  Listed();
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  std::thread(WaitForStop, signals).detach();
}

int OpenTemporary(const char* path, int flags, mode_t mode) {
  Temporaries& temporaries = Listed();
  const std::lock_guard held(temporaries.lock);
  const int descriptor = ::open(path, flags, mode);
  // A failed open lists nothing, so a stop does not unlink a path on its account.
  if (descriptor >= 0) temporaries.paths.emplace(path);
  return descriptor;
}

int RenameTemporary(const char* path, const char* target) {
  Temporaries& temporaries = Listed();
  const std::lock_guard held(temporaries.lock);
  const int result = std::rename(path, target);
  // After a failed rename the path stays listed, for RemoveTemporary or a stop to remove.
  if (result == 0) temporaries.paths.erase(path);
  return result;
}

void RemoveTemporary(const char* path) {
  Temporaries& temporaries = Listed();
  const std::lock_guard held(temporaries.lock);
  ::unlink(path);
  temporaries.paths.erase(path);
}

}  // namespace calsheet::render_tool
