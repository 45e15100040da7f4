// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// A tooltip text (UTF-8) broken into lines of a readable width: at its blanks, and between
// Japanese characters, which take two letters' width; its own line breaks stay.
std::string AsTip(std::string_view plain);

// A code point of the East Asian wide blocks (kana, kanji, full-width forms).
bool IsFullWidth(char32_t c);
// A UTF-8 text holds such a code point.
bool HasFullWidth(std::string_view text);

}  // namespace velmora
