// SPDX-License-Identifier: Apache-2.0
// The circuits' facts table against the worked figures, and each derived fact against the gates.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "sim/Circuits.h"

namespace velmora {
namespace {

using K = GateKind;
using Q = GateQubits;
using S = StageKind;

struct Worked {
  const CircuitFacts& circuit;
  std::vector<std::pair<GateKind, GateQubits>> gates;
  int worlds, views, branchWeight, firstEndStage, stages, worldsPerInput, controlColumn;
  std::vector<StageKind> stageKinds;  // stage 0 up to the last end branch
  std::vector<int> branchesBefore;    // stage 0 up to the last before the end branches
};

const Worked kWorked[] = {
    {kCzCircuit,
     {{K::Hadamard, Q::Both},
      {K::Not, Q::Both},
      {K::ControlledZ, Q::FirstControlsSecond},
      {K::Not, Q::Both},
      {K::Hadamard, Q::Both}},
     16,
     4,
     8,
     5,
     9,
     4,
     2,
     {S::Input, S::FirstHadamard, S::FirstNot, S::ControlledGate, S::SecondNot, S::EndBranch,
      S::EndBranch, S::EndBranch, S::EndBranch},
     {4, 4, 1, 1, 1}},
    {kCxCircuit,
     {{K::Hadamard, Q::Both},
      {K::Not, Q::Both},
      {K::Hadamard, Q::Second},
      {K::ControlledNot, Q::FirstControlsSecond},
      {K::Hadamard, Q::Second},
      {K::Not, Q::Both},
      {K::Hadamard, Q::Both}},
     64,
     16,
     16,
     7,
     11,
     16,
     3,
     {S::Input, S::FirstHadamard, S::FirstNot, S::SecondQubitHadamard, S::ControlledGate,
      S::SecondQubitHadamardAgain, S::SecondNot, S::EndBranch, S::EndBranch, S::EndBranch,
      S::EndBranch},
     {4, 4, 1, 2, 1, 2, 1}},
};

TEST(CircuitsTest, FactsAreTheWorkedFigures) {
  for (const Worked& w : kWorked) {
    const CircuitFacts& c = w.circuit;
    SCOPED_TRACE(std::string(c.name));
    ASSERT_EQ(c.gates.size(), w.gates.size());
    for (std::size_t g = 0; g < w.gates.size(); ++g) {
      EXPECT_EQ(c.gates[g].kind, w.gates[g].first) << "gate " << g;
      EXPECT_EQ(c.gates[g].qubits, w.gates[g].second) << "gate " << g;
    }
    EXPECT_EQ(c.worlds, w.worlds);
    EXPECT_EQ(c.views, w.views);
    EXPECT_EQ(c.branchWeight, w.branchWeight);
    EXPECT_EQ(c.firstEndStage, w.firstEndStage);
    EXPECT_EQ(c.stages, w.stages);
    EXPECT_EQ(c.worldsPerInput, w.worldsPerInput);
    EXPECT_EQ(c.controlColumn, w.controlColumn);
    ASSERT_EQ(static_cast<int>(w.stageKinds.size()), c.stages);
    for (int k = 0; k < c.stages; ++k) {
      EXPECT_EQ(StageKindOf(c, k), w.stageKinds[static_cast<std::size_t>(k)]) << "stage " << k;
      EXPECT_EQ(EndStateOf(c, k), k < w.firstEndStage ? -1 : k - w.firstEndStage) << "stage " << k;
    }
    std::vector<int> branches;
    for (int k = 0; k < c.firstEndStage; ++k) branches.push_back(BranchesBefore(c, k));
    EXPECT_EQ(branches, w.branchesBefore);
  }
  EXPECT_EQ(&CircuitOf(0), &kCzCircuit);
  EXPECT_EQ(&CircuitOf(1), &kCxCircuit);
  EXPECT_EQ(&CircuitOf(2), &kCxCircuit);  // any kind but 0 is CX
}

// Worlds, weight and stages follow from the gates: every Hadamard branch but the last
// layer's is a world of its own, every Hadamard on a qubit (the input layer's two included)
// weighs 1/sqrt 2, and each gate column but the last leaves one stage.
TEST(CircuitsTest, FactsFollowFromTheGates) {
  for (const CircuitFacts* c : {&kCzCircuit, &kCxCircuit}) {
    SCOPED_TRACE(std::string(c->name));
    int branching = 0;
    int hadamards = 2;  // the input layer, before the oracle
    for (std::size_t g = 0; g < c->gates.size(); ++g) {
      const CircuitGate& gate = c->gates[g];
      if (gate.kind != GateKind::Hadamard) continue;
      const int qubits = gate.qubits == GateQubits::Both ? 2 : 1;
      hadamards += qubits;
      if (g + 1 < c->gates.size()) branching += qubits;
    }
    EXPECT_EQ(c->worlds, 4 << branching);
    int paths = 1;
    for (int k = 0; k < c->firstEndStage; ++k) paths *= BranchesBefore(*c, k);
    EXPECT_EQ(paths, c->worlds);
    EXPECT_EQ(c->worldsPerInput, c->worlds / 4);
    EXPECT_EQ(c->views, c->worlds / kWorldsPerView);
    EXPECT_DOUBLE_EQ(c->branchWeight, std::pow(std::sqrt(2.0), hadamards));
    EXPECT_EQ(c->firstEndStage, static_cast<int>(c->gates.size()));
    EXPECT_EQ(c->stages, c->firstEndStage + kEndBranches);
    EXPECT_LE(c->stages, kMaxStages);
    const CircuitGate& last = c->gates.back();
    EXPECT_TRUE(last.kind == GateKind::Hadamard && last.qubits == GateQubits::Both);
    int controlled = 0;
    for (const CircuitGate& gate : c->gates) controlled += IsControlled(gate) ? 1 : 0;
    EXPECT_EQ(controlled, 1);
    EXPECT_TRUE(IsControlled(c->gates[static_cast<std::size_t>(c->controlColumn)]));
  }
}

TEST(CircuitsTest, BasisTextIsTheTwoQubitValuesFirstQubitFirst) {
  EXPECT_EQ(BasisText(0), "00");
  EXPECT_EQ(BasisText(1), "01");
  EXPECT_EQ(BasisText(2), "10");
  EXPECT_EQ(BasisText(3), "11");
}

}  // namespace
}  // namespace velmora
