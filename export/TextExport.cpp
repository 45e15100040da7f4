// SPDX-License-Identifier: Apache-2.0
#include "export/TextExport.h"

#include "sim/CxCircuit.h"
#include "sim/CzCircuit.h"
#include "sim/QubitCode.h"
#include "sim/Realign.h"
#include "sim/StateTable.h"

namespace velmora {

namespace {

// Writes a run's results as plain text, either the state table or a CSV of the world codes. The
// functions that take a circuit and a marked state run the worlds first, while the other WorldsCsv
// overloads format worlds already at hand. Every CSV goes through one template, so its columns are
// the same for both circuits.
template <typename WorldCodes>
std::string Csv(const WorldCodes& worldCodes) {
  std::string csv = "world,stage,first,second,sign\n";
  for (std::size_t w = 0; w < worldCodes.size(); ++w) {
    for (std::size_t stage = 0; stage < worldCodes[w].size(); ++stage) {
      const auto& codes = worldCodes[w][stage];
      // World and stage count from 0 here, unlike the captions' worlds. The sign is worked out
      // from both codes.
      csv += std::to_string(w) + ',' + std::to_string(stage) + ',' + std::to_string(codes[0]) +
             ',' + std::to_string(codes[1]) + ',' + std::to_string(WorldSign(codes[0], codes[1])) +
             '\n';
    }
  }
  return csv;
}

}  // namespace

std::string StateTableText(ExportRequest::Circuit circuit, Integer marked) {
  if (circuit == ExportRequest::Circuit::Cz) {
    return RealignStateTable(WriteCzStateTable(CzWorldsFor(marked))).text;
  }
  return WriteCxStateTable(CxWorldsFor(marked));
}

std::string WorldsCsv(ExportRequest::Circuit circuit, Integer marked) {
  return circuit == ExportRequest::Circuit::Cz ? Csv(CzWorldsFor(marked))
                                               : Csv(CxWorldsFor(marked));
}

std::string WorldsCsv(const CzWorldCodes& worldCodes) {
  return Csv(worldCodes);
}

std::string WorldsCsv(const CxWorldCodes& worldCodes) {
  return Csv(worldCodes);
}

}  // namespace velmora
