// Watches a canary file that no program under test has any reason to touch: prints each time the
// file is opened or read, until SIGTERM/SIGINT, then exits 1 when it was touched at all. Prints
// "watching" once the watch is in place.
// Usage: canary_watch FILE
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cstdio>

namespace {

volatile sig_atomic_t stopRequested = 0;
void RequestStop(int) {
  stopRequested = 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: canary_watch FILE\n", stderr);
    return 2;
  }
  signal(SIGTERM, RequestStop);
  signal(SIGINT, RequestStop);
  const int watch = inotify_init1(IN_NONBLOCK);
  if (watch < 0 || inotify_add_watch(watch, argv[1], IN_OPEN | IN_ACCESS) < 0) {
    std::perror("canary_watch");
    return 2;
  }
  std::puts("watching");
  std::fflush(stdout);
  int touches = 0;
  while (stopRequested == 0) {
    pollfd fd{watch, POLLIN, 0};
    if (poll(&fd, 1, 100) <= 0) continue;
    alignas(inotify_event) char buffer[4096];
    const ssize_t size = read(watch, buffer, sizeof buffer);
    for (ssize_t at = 0; at < size;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      std::printf("canary %s\n", (event->mask & IN_OPEN) != 0 ? "opened" : "read");
      std::fflush(stdout);
      ++touches;
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  return touches == 0 ? 0 : 1;
}
