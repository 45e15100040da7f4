// SPDX-License-Identifier: Apache-2.0
#include "app/Termination.h"

#include <sys/socket.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>

namespace velmora {

namespace {

int signalEnds[2] = {-1, -1};

// Only what is safe in a signal handler: the signal goes down a socket to the event loop.
void OnSignal(int number) {
  const unsigned char byte = static_cast<unsigned char>(number);
  (void)!::write(signalEnds[1], &byte, 1);
}

}  // namespace

void EndOnTerminationSignals() {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalEnds) != 0) return;
  auto* notifier =
      new QSocketNotifier(signalEnds[0], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
    unsigned char number = 0;
    if (::read(signalEnds[0], &number, 1) == 1) QCoreApplication::exit(128 + number);
  });
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
    // Started with nohup, the window outlives its terminal as asked.
    struct sigaction before {};
    if (number == SIGHUP && ::sigaction(number, nullptr, &before) == 0 &&
        before.sa_handler == SIG_IGN) {
      continue;
    }
    ::sigaction(number, &action, nullptr);
  }
}

}  // namespace velmora
