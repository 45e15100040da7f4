// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <chrono>
#include <string_view>

namespace velmora::bench {

// The child side of the cold start-up: with the QApplication just made (at processStart the
// process entered main), builds the named window ("form1", "bare", "bare-ja" or
// "bare-captions") as the program does, shows it until its first frame is painted, does what
// the program does next, and prints "<ns since main> <ns since the window was started>
// <resident KiB at the first frame> <resident KiB after>".
int ColdStart(std::string_view window, std::chrono::steady_clock::time_point processStart);

}  // namespace velmora::bench
