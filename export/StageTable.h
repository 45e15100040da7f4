// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QString>
#include <string>

#include "export/ExportRequest.h"
#include "export/HandoutText.h"
#include "sim/StageLedger.h"

namespace velmora {

// The ledger of a fresh run.
StageLedger LedgerOf(ExportRequest::Circuit circuit, Integer marked);

// The gate before a stage, in the handout's words: "controlled-NOT", "H on the second".
QString GateBefore(ExportRequest::Circuit circuit, const LedgerStage& stage, Language language);

// Whether the marked basis state's |amplitude| is larger at this stage than at the one before.
bool MarkedRises(const StageLedger& ledger, std::size_t stage, Integer marked);

// stage,state,paths,sign_sum,amplitude,probability: a row per stage and basis state.
std::string StagesCsv(ExportRequest::Circuit circuit, Integer marked);

// The same ledger as a table a person reads, amplitudes exact: −1/2, −1/√2, 0.
std::string StagesText(ExportRequest::Circuit circuit, Integer marked);

}  // namespace velmora
