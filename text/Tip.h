// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velmora {

// Letters in a line of a tooltip: a tooltip of a few short lines is read at a glance.
inline constexpr std::size_t kTipLineLength = 72;

// A tooltip text (UTF-8) broken into lines of a readable width, in letters: at its blanks, and
// between Japanese characters, which take two letters' width; its own line breaks stay.
std::string AsTip(std::string_view plain, std::size_t lineLength = kTipLineLength);

// A UTF-8 text holds a code point of the East Asian wide blocks (IsFullWidth).
bool HasFullWidth(std::string_view text);

}  // namespace velmora
