// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "sim/Types.h"

namespace velmora {

// A reduced fraction; the denominator is positive.
struct Fraction {
  std::int64_t numerator = 0;
  std::int64_t denominator = 1;
  friend bool operator==(const Fraction&, const Fraction&) = default;
};

Fraction Reduced(std::int64_t numerator, std::int64_t denominator);
// "1/4", "1/2", "0", "1".
std::string FractionText(const Fraction& fraction);

// numerator / (denominator × √radicand), reduced, with a square-free radicand: −1/√2 is
// {-1, 1, 2}, −1/2 is {-1, 2, 1}.
struct ExactAmplitude {
  std::int64_t numerator = 0;
  std::int64_t denominator = 1;
  std::int64_t radicand = 1;
  friend bool operator==(const ExactAmplitude&, const ExactAmplitude&) = default;
};

double Value(const ExactAmplitude& amplitude);
// The amplitude as a reader writes it: "−1/√2", "1/2", "0", "−1" (with the minus sign U+2212).
std::string ExactText(const ExactAmplitude& amplitude);
// Six decimal places, "-0.707107", "0.000000" (never "-0.000000").
std::string DecimalText(const ExactAmplitude& amplitude);

// One basis state at one stage: the paths in it, the sum of their signs, and what they make
// when every path weighs 1/√(paths at the stage).
struct LedgerEntry {
  int paths = 0;
  int signSum = 0;
  ExactAmplitude amplitude;
  Fraction probability;
};

struct LedgerStage {
  bool end = false;                     // after the final Hadamard pair: the end branches
  int stage = 0;                        // the world table's stage (column) when not end
  int paths = 0;                        // every path at this stage
  std::array<LedgerEntry, 4> states{};  // basis states 00, 01, 10, 11
};

// "0" .. "6", or "end".
std::string StageName(const LedgerStage& stage);

// Every stage before the final Hadamard pair, then the end: CZ stages 0 to 4, CX 0 to 6.
using StageLedger = std::vector<LedgerStage>;

StageLedger CzStageLedger(const CzWorldCodes& czWorldCodes);
StageLedger CxStageLedger(const CxWorldCodes& cxWorldCodes);

}  // namespace velmora
