// first_window COMMAND [ARGS...]: starts the command and prints how many
// milliseconds after its start its first window was mapped on the X display
// (DISPLAY), then ends it. The X server reports the mapping to a listener on
// the root window, so nothing is polled: the measure is as fine as the clock.
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kPatience = std::chrono::seconds(20);

void waitForEvents(Display* display) {
  const int fd = ConnectionNumber(display);
  fd_set readable;
  FD_ZERO(&readable);
  FD_SET(fd, &readable);
  timeval tick{0, 100000};
  select(fd + 1, &readable, nullptr, nullptr, &tick);
}

bool waitForMapping(Display* display, Clock::time_point start) {
  while (Clock::now() - start < kPatience) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify) return true;
    }
    waitForEvents(display);
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: first_window COMMAND [ARGS...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "first_window: no X display\n");
    return 1;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);
  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  const bool mapped = child > 0 && waitForMapping(display, start);
  const double elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  if (child > 0) {
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
  }
  XCloseDisplay(display);
  if (!mapped) {
    std::fprintf(stderr, "first_window: %s mapped no window\n", argv[1]);
    return 1;
  }
  std::printf("%.1f\n", elapsed);
  return 0;
}
