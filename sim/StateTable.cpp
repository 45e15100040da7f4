// SPDX-License-Identifier: Apache-2.0
#include "sim/StateTable.h"

#include <string_view>

#include "sim/QubitCode.h"

namespace velmora {

namespace {

// Signs of each world's end branches, which lie in the four stages from firstEndStage on.
template <const CircuitFacts& circuit>
EndSigns<circuit.views> EndBranchSigns(const WorldCodes<circuit>& worldCodes) {
  EndSigns<circuit.views> signs{};
  for (int t = 0; t < kEndBranches; ++t) {
    for (int w = 0; w < circuit.worlds; ++w) {
      const auto& codes = worldCodes[w][circuit.firstEndStage + t];
      signs[t][w / kWorldsPerView][w % kWorldsPerView] =
          static_cast<Integer>(WorldSign(codes[0], codes[1]));
    }
  }
  return signs;
}

// One line per end basis state: groups of four signs joined by two blanks, the groups and
// the line's total joined by the group separator.
template <std::size_t Groups>
std::string FormatStateTable(const EndSigns<Groups>& signs, std::string_view groupSeparator) {
  std::string text;
  for (std::size_t t = 0; t < 4; ++t) {
    if (t > 0) text += "\r\n";
    for (std::size_t g = 0; g < Groups; ++g) {
      if (g > 0) text += groupSeparator;
      for (std::size_t k = 0; k < 4; ++k) {
        if (k > 0) text += "  ";
        text += std::to_string(signs[t][g][k]);
      }
    }
    text += groupSeparator;
    text += std::to_string(EndStateSum(signs, t));
  }
  return text;
}

}  // namespace

CzEndSigns CzEndBranchSigns(const CzWorldCodes& czWorldCodes) {
  return EndBranchSigns<kCzCircuit>(czWorldCodes);
}

CxEndSigns CxEndBranchSigns(const CxWorldCodes& cxWorldCodes) {
  return EndBranchSigns<kCxCircuit>(cxWorldCodes);
}

std::string WriteCzStateTable(const CzWorldCodes& czWorldCodes) {
  return FormatStateTable(CzEndBranchSigns(czWorldCodes), "     ");
}

std::string WriteCxStateTable(const CxWorldCodes& cxWorldCodes) {
  return FormatStateTable(CxEndBranchSigns(cxWorldCodes), "   ");
}

}  // namespace velmora
