// SPDX-License-Identifier: Apache-2.0
// velmora-startwatch: a program's start-up as a user sees it, from the X server's side. Starts
// the program, and times from just before it was started to the first time its mapped top-level
// window is drawn on (X Damage): the first painted pixel. Prints "<ns to the map> <ns to the
// first painted pixel> <resident KiB then> <resident KiB once settled>", then ends the program.
//   velmora-startwatch [--settle-ms=N] -- PROGRAM [ARGUMENT]...
// No window manager may run on the display: the map must be the program's own.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

long ResidentKib(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

// A window made by another client, or one that has gone, is no error of the program's.
int IgnoreError(Display*, XErrorEvent*) {
  return 0;
}

// The process that a top-level window says it belongs to, or 0.
long WindowPid(Display* display, Window window) {
  const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  long pid = 0;
  if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, AnyPropertyType, &type, &format,
                         &count, &after, &data) == Success &&
      data != nullptr && count == 1 && format == 32) {
    pid = *reinterpret_cast<long*>(data);
  }
  if (data != nullptr) XFree(data);
  return pid;
}

double Nanoseconds(Clock::duration d) {
  return static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(d).count());
}

int Fail(const char* what, pid_t child) {
  std::fprintf(stderr, "velmora-startwatch: %s\n", what);
  if (child > 0) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
  }
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  int settleMs = 1000;
  int first = 1;
  for (; first < argc; ++first) {
    const std::string_view arg = argv[first];
    if (arg == "--") {
      ++first;
      break;
    }
    if (arg.starts_with("--settle-ms=")) {
      settleMs = std::atoi(argv[first] + 12);
    } else {
      std::fprintf(stderr, "usage: velmora-startwatch [--settle-ms=N] -- PROGRAM [ARGUMENT]...\n");
      return 2;
    }
  }
  if (first >= argc) return Fail("no program to start", 0);

  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return Fail("cannot open the display", 0);
  int damageEvent = 0, damageError = 0;
  if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
    return Fail("the X server has no Damage extension", 0);
  }
  XSetErrorHandler(IgnoreError);
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  const Clock::time_point start = Clock::now();
  pid_t child = 0;
  if (posix_spawnp(&child, argv[first], nullptr, nullptr, argv + first, environ) != 0) {
    return Fail("cannot start the program", 0);
  }

  std::set<Window> mapped;
  Clock::time_point mapTime{}, paintTime{};
  const Clock::time_point deadline = start + std::chrono::seconds(20);
  pollfd connection{ConnectionNumber(display), POLLIN, 0};
  while (paintTime == Clock::time_point{}) {
    if (XPending(display) == 0) {
      if (Clock::now() > deadline) return Fail("no window was painted within 20 s", child);
      poll(&connection, 1, 100);
      continue;
    }
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
      // Watched from its creation: Qt paints only after the map, well after this request.
      XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
      XFlush(display);
    } else if (event.type == MapNotify && event.xmap.event == root) {
      const Clock::time_point now = Clock::now();
      if (WindowPid(display, event.xmap.window) != child) continue;
      if (mapped.empty()) mapTime = now;
      mapped.insert(event.xmap.window);
    } else if (event.type == damageEvent + XDamageNotify) {
      const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
      if (mapped.count(damage.drawable) != 0) paintTime = Clock::now();
    }
  }
  const long paintKib = ResidentKib(child);
  std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
  const long settledKib = ResidentKib(child);
  kill(child, SIGTERM);
  int status = 0;
  waitpid(child, &status, 0);
  XCloseDisplay(display);
  std::printf("%.0f %.0f %ld %ld\n", Nanoseconds(mapTime - start), Nanoseconds(paintTime - start),
              paintKib, settledKib);
  return 0;
}
