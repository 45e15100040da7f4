// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QString>

#include "sim/Circuits.h"

namespace velmora {

// A basis state 0..3 as the window's texts write it, first qubit first: "00" .. "11".
inline QString Basis(int state) {
  const std::string_view text = BasisText(state);
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace velmora
