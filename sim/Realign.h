// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <string_view>

namespace velmora {

struct RealignResult {
  int textLength = 0;     // length of the text read back (goes to Text1)
  int blankRunCount = 0;  // runs of blanks found by the filter pass (goes to Text2)
  std::string text;       // the realigned table (goes to Text5)
};

// Re-lays the CZ table out in aligned columns. Any text is safe to pass; the work buffers grow
// with it, and past their last character they read as the zero character. A text without a
// digit gives an empty text.
RealignResult RealignStateTable(std::string_view text);

struct TokenizerSelfTest {
  int sampleLength = 0;   // "21"
  int blankRunCount = 0;  // "6"
  std::string pass4Text;  // "1  -1   1   1  -1  -1   18"
};

// Runs the first four realignment passes on the fixed sample, with 31-character buffers.
TokenizerSelfTest RunTokenizerSelfTest();

}  // namespace velmora
