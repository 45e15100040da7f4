// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

#include "sim/Types.h"

namespace velmora {

// One export, as the command line asks for it; every value already checked.
struct ExportRequest {
  enum class Command { Table, Worlds, Picture } command = Command::Table;
  enum class Circuit { Cz, Cx } circuit = Circuit::Cz;
  Integer marked = 0;
  enum class Picture { Strip, Marked, View } picture = Picture::Strip;
  Integer view = 0;
  enum class Format { Svg, Png } format = Format::Svg;
  double scale = 1;
  std::string output;  // path or "-" for stdout
};

}  // namespace velmora
