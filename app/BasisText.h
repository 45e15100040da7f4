// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QString>

#include "sim/QubitCode.h"

namespace velmora {

// A basis state 0..3 as the window's texts write it, first qubit first: "00" .. "11".
inline QString Basis(int state) {
  const auto digits = BasisDigits(state);
  return QString::fromLatin1(digits.data(), static_cast<qsizetype>(digits.size()));
}

}  // namespace velmora
