// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string_view>

namespace velmora::bench {

// The child side of BM_FirstRun: with the QApplication just made, shows Form1 with the named
// circuit ("CZ" or "CX") until its first frame, runs it once with its repaint and prints the
// nanoseconds that took.
int FirstRun(std::string_view circuit);

}  // namespace velmora::bench
