// SPDX-License-Identifier: Apache-2.0
#include "sim/StageLedger.h"

#include <cmath>
#include <cstdio>
#include <numeric>

#include "sim/QubitCode.h"

namespace velmora {

namespace {

// Turns a world table into exact amplitudes and probabilities, with one row per recorded stage and
// a last one for the end branches. Each path adds its sign to the basis state it has reached, and
// a row is scaled by its path count only once its sums are complete. Amplitudes stay integers with
// a radicand until they are written out.
int BasisState(Byte firstCode, Byte secondCode) {
  return 2 * (IsOne(firstCode) ? 1 : 0) + (IsOne(secondCode) ? 1 : 0);
}

// signSum / √paths, with √paths written as root × √radicand.
ExactAmplitude AmplitudeOf(int signSum, int paths) {
  std::int64_t root = 1;
  std::int64_t radicand = paths;
  // Moves square factors out of the root: 32 becomes 8, then 2, while root grows to 4, so √32 =
  // 4√2.
  for (std::int64_t f = 2; f * f <= radicand; ++f) {
    while (radicand % (f * f) == 0) {
      radicand /= f * f;
      root *= f;
    }
  }
  if (signSum == 0) return {0, 1, 1};
  // A sum of 2 over 32 paths is 2/(4√2), kept as 1/(2√2).
  const Fraction part = Reduced(signSum, root);
  return {part.numerator, part.denominator, radicand};
}

void Finish(LedgerStage& stage) {
  for (LedgerEntry& entry : stage.states) {
    entry.amplitude = AmplitudeOf(entry.signSum, stage.paths);
    // Squaring the sum cancels the root, so the probability is a plain fraction: 2 over 32 paths
    // gives 4/32 = 1/8. The cast widens before multiplying.
    entry.probability =
        Reduced(static_cast<std::int64_t>(entry.signSum) * entry.signSum, stage.paths);
  }
}

// Worlds are numbered by their branch choices, earliest first, so the worlds of one path at a
// stage are neighbours: the first of each run of them stands for the path.
// The gate before each recorded stage splits a path into BranchesBefore paths; the final
// Hadamard pair splits each into four.
template <typename WorldCodes>
StageLedger Ledger(const WorldCodes& worlds, const CircuitFacts& circuit) {
  StageLedger ledger;
  const int worldCount = static_cast<int>(worlds.size());
  const auto recorded = static_cast<std::size_t>(circuit.firstEndStage);
  int paths = 1;
  for (std::size_t c = 0; c < recorded; ++c) {
    paths *= BranchesBefore(circuit, static_cast<int>(c));
    LedgerStage& row = ledger.emplace_back();
    row.stage = static_cast<int>(c);
    row.paths = paths;
    // CX stage 3 has 32 paths in 64 worlds, so every second world is read. The path count must
    // divide the world count; a larger one would make the step 0 and the loop endless.
    for (int w = 0; w < worldCount; w += worldCount / paths) {
      const auto& codes = worlds[w][c];
      LedgerEntry& entry = row.states[BasisState(codes[0], codes[1])];
      ++entry.paths;
      entry.signSum += WorldSign(codes[0], codes[1]);
    }
    Finish(row);
  }
  // Each world's end branches follow its last recorded stage, one into each end state.
  LedgerStage& end = ledger.emplace_back();
  end.end = true;
  end.stage = circuit.firstEndStage;
  // CZ has 16 × 4 = 64 end paths, so its amplitudes are sums over 8, the circuit's branchWeight.
  end.paths = worldCount * kEndBranches;
  for (const auto& world : worlds) {
    for (int t = 0; t < kEndBranches; ++t) {
      const auto& codes = world[recorded + static_cast<std::size_t>(t)];
      LedgerEntry& entry = end.states[BasisState(codes[0], codes[1])];
      ++entry.paths;
      entry.signSum += WorldSign(codes[0], codes[1]);
    }
  }
  Finish(end);
  return ledger;
}

}  // namespace

Fraction Reduced(std::int64_t numerator, std::int64_t denominator) {
  // The sign moves to the numerator, where the texts expect it.
  if (denominator < 0) {
    numerator = -numerator;
    denominator = -denominator;
  }
  const std::int64_t common = std::gcd(numerator, denominator);
  if (common > 1) {
    numerator /= common;
    denominator /= common;
  }
  // Matters only for 0/0, since gcd(0, d) = d already turns any other zero into 0/1.
  if (numerator == 0) denominator = 1;
  return {numerator, denominator};
}

std::string FractionText(const Fraction& fraction) {
  std::string text = std::to_string(fraction.numerator);
  if (fraction.denominator != 1) text += "/" + std::to_string(fraction.denominator);
  return text;
}

double Value(const ExactAmplitude& amplitude) {
  return static_cast<double>(amplitude.numerator) /
         (static_cast<double>(amplitude.denominator) *
          std::sqrt(static_cast<double>(amplitude.radicand)));
}

// The denominator and root are written side by side: -1, 2 and 2 give −1/2√2, meaning 1/(2√2)
// negated.
std::string ExactText(const ExactAmplitude& amplitude) {
  if (amplitude.numerator == 0) return "0";
  std::string text = amplitude.numerator < 0 ? "\u2212" : "";
  text += std::to_string(std::abs(amplitude.numerator));
  if (amplitude.denominator == 1 && amplitude.radicand == 1) return text;
  text += "/";
  if (amplitude.denominator != 1) text += std::to_string(amplitude.denominator);
  if (amplitude.radicand != 1) text += "\u221a" + std::to_string(amplitude.radicand);
  return text;
}

std::string DecimalText(const ExactAmplitude& amplitude) {
  if (amplitude.numerator == 0) return "0.000000";
  char text[32];
  // A negative value gets printf's hyphen here, not the minus sign that ExactText writes.
  std::snprintf(text, sizeof text, "%.6f", Value(amplitude));
  return text;
}

std::string StageName(const LedgerStage& stage) {
  // The flag decides, because the end row carries a stage number too: 5 for CZ, 7 for CX.
  return stage.end ? "end" : std::to_string(stage.stage);
}

StageLedger CzStageLedger(const CzWorldCodes& czWorldCodes) {
  return Ledger(czWorldCodes, kCzCircuit);
}

StageLedger CxStageLedger(const CxWorldCodes& cxWorldCodes) {
  return Ledger(cxWorldCodes, kCxCircuit);
}

}  // namespace velmora
