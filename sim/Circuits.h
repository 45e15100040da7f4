// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

namespace velmora {

// The facts of the two diffusion circuits, in one place: the gates in order, and what follows
// from them (worlds, views, the branch weight, where the end branches lie). Stepping, the panels,
// the hit test, the tables, the texts and the exporter all read them from here.

enum class GateKind { Hadamard, Not, ControlledZ, ControlledNot };

// The qubits a gate acts on; a controlled gate's first qubit controls the second.
enum class GateQubits { Both, Second, FirstControlsSecond };

// What a stage of a world shows, named by the gate it follows.
enum class StageKind {
  Input,                     // the world's input, after the oracle
  FirstHadamard,             // after the first Hadamard column, on both qubits
  FirstNot,                  // after the first X column
  SecondQubitHadamard,       // CX: after the Hadamard on the second qubit
  ControlledGate,            // after the controlled-Z or the controlled-NOT
  SecondQubitHadamardAgain,  // CX: after the second Hadamard on the second qubit
  SecondNot,                 // after the second X column
  EndBranch,                 // one branch of the last Hadamard column: an end state
};

// One gate column of the diffusion.
struct CircuitGate {
  GateKind kind;
  GateQubits qubits;
  std::string_view name;  // as a circuit diagram labels it
  StageKind after;        // the stage that follows it
};

// One circuit. Every Hadamard but the last follows each of its branches as a world of its own;
// the last one's four branches stand side by side as the world's end stages.
struct CircuitFacts {
  std::string_view name;               // "CZ", "CX"
  std::span<const CircuitGate> gates;  // in order, one per gate column
  int worlds;          // 4 input states times the branches of every Hadamard but the last
  int views;           // the world strip shows four worlds at a time
  int branchWeight;    // an end state's amplitude is its sign sum over this
  int firstEndStage;   // stage of end branch 0, right after the gate columns' stages
  int stages;          // stage 0 (the input), one per gate but the last, four end branches
  int worldsPerInput;  // worlds that start in one input basis state
  int controlColumn;   // the column of the controlled gate
};

inline constexpr int kEndBranches = 4;
inline constexpr int kWorldsPerView = 4;

inline constexpr CircuitGate kCzDiffusionGates[] = {
    {GateKind::Hadamard, GateQubits::Both, "H", StageKind::FirstHadamard},
    {GateKind::Not, GateQubits::Both, "X", StageKind::FirstNot},
    {GateKind::ControlledZ, GateQubits::FirstControlsSecond, "CZ", StageKind::ControlledGate},
    {GateKind::Not, GateQubits::Both, "X", StageKind::SecondNot},
    {GateKind::Hadamard, GateQubits::Both, "H", StageKind::EndBranch},
};

inline constexpr CircuitGate kCxDiffusionGates[] = {
    {GateKind::Hadamard, GateQubits::Both, "H", StageKind::FirstHadamard},
    {GateKind::Not, GateQubits::Both, "X", StageKind::FirstNot},
    {GateKind::Hadamard, GateQubits::Second, "H", StageKind::SecondQubitHadamard},
    {GateKind::ControlledNot, GateQubits::FirstControlsSecond, "CX", StageKind::ControlledGate},
    {GateKind::Hadamard, GateQubits::Second, "H", StageKind::SecondQubitHadamardAgain},
    {GateKind::Not, GateQubits::Both, "X", StageKind::SecondNot},
    {GateKind::Hadamard, GateQubits::Both, "H", StageKind::EndBranch},
};

inline constexpr CircuitFacts kCzCircuit = {
    .name = "CZ",
    .gates = kCzDiffusionGates,
    .worlds = 16,
    .views = 4,
    .branchWeight = 8,
    .firstEndStage = 5,
    .stages = 9,
    .worldsPerInput = 4,
    .controlColumn = 2,
};

inline constexpr CircuitFacts kCxCircuit = {
    .name = "CX",
    .gates = kCxDiffusionGates,
    .worlds = 64,
    .views = 16,
    .branchWeight = 16,
    .firstEndStage = 7,
    .stages = 11,
    .worldsPerInput = 16,
    .controlColumn = 3,
};

// Stepping and the tables rely on it: the four end branches are the last stages.
static_assert(kCzCircuit.stages == kCzCircuit.firstEndStage + kEndBranches);
static_assert(kCxCircuit.stages == kCxCircuit.firstEndStage + kEndBranches);

inline constexpr int kMaxStages = std::max(kCzCircuit.stages, kCxCircuit.stages);
inline constexpr std::size_t kMaxGates = std::max(kCzCircuit.gates.size(), kCxCircuit.gates.size());

// The circuit that circuitKind selects: 0 the CZ circuit, any other value the CX circuit.
constexpr const CircuitFacts& CircuitOf(int circuitKind) {
  return circuitKind == 0 ? kCzCircuit : kCxCircuit;
}

// Which qubits' wires a gate has a box on.
constexpr bool HasUpperBox(const CircuitGate& gate) {
  return gate.qubits == GateQubits::Both;
}
constexpr bool IsControlled(const CircuitGate& gate) {
  return gate.qubits == GateQubits::FirstControlsSecond;
}

// How many worlds the gate before stage k (0 .. firstEndStage - 1) makes of each: stage 0 holds
// the four input basis states; a Hadamard before the last follows both branches on each qubit.
constexpr int BranchesBefore(const CircuitFacts& circuit, int k) {
  if (k <= 0) return 4;
  const CircuitGate& gate = circuit.gates[static_cast<std::size_t>(k - 1)];
  if (gate.kind != GateKind::Hadamard) return 1;
  return gate.qubits == GateQubits::Both ? 4 : 2;
}

// What stage k (0 .. stages - 1) of a world shows.
constexpr StageKind StageKindOf(const CircuitFacts& circuit, int k) {
  if (k <= 0) return StageKind::Input;
  if (k < circuit.firstEndStage) return circuit.gates[static_cast<std::size_t>(k - 1)].after;
  return StageKind::EndBranch;
}

// The end basis state (0..3) of stage k, or -1 for a stage before the end branches.
constexpr int EndStateOf(const CircuitFacts& circuit, int k) {
  return k < circuit.firstEndStage ? -1 : k - circuit.firstEndStage;
}

// A basis state 0..3 as its two qubit values, first qubit first: "00" .. "11".
constexpr std::string_view BasisText(int state) {
  constexpr std::array<std::string_view, 4> kTexts = {"00", "01", "10", "11"};
  return kTexts[static_cast<std::size_t>(state & 3)];
}

}  // namespace velmora
