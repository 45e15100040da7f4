// SPDX-License-Identifier: Apache-2.0
// The session bus: used where one runs, never started.
#pragma once

namespace velmora {

// Where no session bus runs (no DBUS_SESSION_BUS_ADDRESS, no socket at $XDG_RUNTIME_DIR/bus:
// cron, sudo, ssh, a bare X server), the D-Bus library would start one of its own with
// dbus-launch --autolaunch, which outlives the window and writes under ~/.dbus. The window works
// without a bus, so it names one that cannot exist instead. Call before QApplication is made.
void StartNoSessionBus();

}  // namespace velmora
