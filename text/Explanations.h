// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <string_view>

#include "draw/HitTest.h"
#include "sim/StageLedger.h"
#include "text/Phrase.h"

namespace velmora {

// The explanations of what the window shows, its tooltips, in the reader's language: the window
// and the page say the same.

// An arrow of the strip: its world, stage, qubit and code, and the world's sign there, told from
// both qubits' codes (otherCode is the other qubit's at the same stage).
std::string ExplainArrow(const Translator& words, const ArrowHit& arrow, Byte circuitKind,
                         Byte otherCode);
// What a gate of the strip does to a code.
std::string ExplainGate(const Translator& words, const GateHit& gate);

// The stage after a gate, from its paths: how many there are and what each weighs, then each
// basis state's amplitude in exact form with its paths and their signs' sum.
std::string ExplainStage(const Translator& words, const LedgerStage& stage);

// Line 0..3 of the table: its end state, sign sum, amplitude and probability, how the line is
// read, and how many of the ledger's end paths (end) make the amplitude.
std::string ExplainTableLine(const Translator& words, Byte circuitKind, int line, int sum,
                             const LedgerStage& end);

// A picture's tooltip: its accessible name and description.
std::string PictureTip(const Translator& words, std::string_view name,
                       std::string_view description);

}  // namespace velmora
