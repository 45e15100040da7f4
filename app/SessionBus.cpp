// SPDX-License-Identifier: Apache-2.0
#include "app/SessionBus.h"

#include <sys/stat.h>
#include <QByteArray>
#include <QtGlobal>

namespace velmora {

namespace {

bool SessionBusRuns() {
  if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  if (runtime.isEmpty()) return false;
  struct stat bus {};
  return ::stat((runtime + "/bus").constData(), &bus) == 0 && S_ISSOCK(bus.st_mode);
}

}  // namespace

void StartNoSessionBus() {
  // An address that is set stops the library's autolaunch; connecting to it fails at once.
  if (!SessionBusRuns()) qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null/no-session-bus");
}

}  // namespace velmora
