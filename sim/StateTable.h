// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <array>
#include <string>

#include "sim/Types.h"

namespace velmora {

// End-branch signs, +1 or -1, grouped the way the tables print them:
// [end basis state][group][world in group].
template <std::size_t Groups>
using EndSigns = std::array<std::array<std::array<Integer, 4>, Groups>, 4>;
using CzEndSigns = EndSigns<kCzCircuit.views>;  // [t][s][k], world 4 s + k at stage 5 + t
using CxEndSigns = EndSigns<kCxCircuit.views>;  // [u][g][k], world 4 g + k at column 7 + u

// The sum of the signs on the line of end basis state t: the line's last number in the table.
template <std::size_t Groups>
Integer EndStateSum(const EndSigns<Groups>& signs, std::size_t t) {
  Integer total = 0;
  for (const auto& group : signs[t]) {
    for (Integer sign : group) total = static_cast<Integer>(total + sign);
  }
  return total;
}

CzEndSigns CzEndBranchSigns(const CzWorldCodes& czWorldCodes);
CxEndSigns CxEndBranchSigns(const CxWorldCodes& cxWorldCodes);

// The raw sign tables, four lines joined by CR LF, none after the last.
std::string WriteCzStateTable(const CzWorldCodes& czWorldCodes);
std::string WriteCxStateTable(const CxWorldCodes& cxWorldCodes);

}  // namespace velmora
