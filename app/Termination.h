// SPDX-License-Identifier: Apache-2.0
// SIGTERM, SIGINT and SIGHUP (the terminal closed) end the window as closing it does.
#pragma once

namespace velmora {

// From here on SIGTERM, SIGINT and SIGHUP leave every event loop, modal dialogs' included, so that
// main returns and what the run made (the file dialogs' settings folder) is removed. The exit
// status is 128 + the signal's number, as for a process the signal ended. Call after QApplication
// is made.
void EndOnTerminationSignals();

}  // namespace velmora
