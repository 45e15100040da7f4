// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// text as it may be shown on a terminal: control bytes, C1 controls and bytes that are not
// UTF-8 become \xNN, and a backslash becomes \\, so that an argument cannot retitle or clear
// the terminal it is echoed to. Printable UTF-8, Japanese included, is kept.
std::string Printable(std::string_view text);

}  // namespace velmora
