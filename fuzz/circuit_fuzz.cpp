// SPDX-License-Identifier: Apache-2.0
// The circuit stepping: one CZ and one CX world from any codes and branches, checked against
// qubits held as a value and a sign, and whole runs for any 16-bit marked state, checked
// against the state vector of the same circuit.
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "FuzzInput.h"
#include "Require.h"
#include "sim/CxCircuit.h"
#include "sim/CzCircuit.h"
#include "sim/QubitCode.h"

namespace velmora::fuzz {
namespace {

// A qubit of one world: its value and its sign.
struct Qubit {
  int value;  // 0 or 1
  int sign;   // +1 or -1
  bool operator==(const Qubit&) const = default;
};

bool IsCode(Byte code) {
  return code >= 1 && code <= 4;
}

Qubit FromCode(Byte code) {
  return {code >= 3 ? 1 : 0, code % 2 == 1 ? 1 : -1};
}

// Branch 0 of a Hadamard keeps |0>, branch 1 takes |1>, negated when the qubit was 1.
Qubit HadamardBranch(Qubit q, bool one) {
  return one ? Qubit{1, q.value == 1 ? -q.sign : q.sign} : Qubit{0, q.sign};
}

Qubit Flip(Qubit q) {
  return {1 - q.value, q.sign};
}

void RequireCodes(const std::array<Byte, 2>& codes, Qubit first, Qubit second,
                  const char* property) {
  Require(IsCode(codes[0]) && IsCode(codes[1]), "valid codes stay valid");
  Require(FromCode(codes[0]) == first && FromCode(codes[1]) == second, property);
}

void CheckCzStep(Byte first, Byte second, Byte layer) {
  CzStepCodes steps{};
  CzGateStep(first, second, layer, steps);
  for (const auto& codes : steps) Require(codes[0] <= 4 && codes[1] <= 4, "codes 0..4");
  if (!IsCode(first) || !IsCode(second)) return;
  Qubit a = HadamardBranch(FromCode(first), layer / 2 != 0);
  Qubit b = HadamardBranch(FromCode(second), layer % 2 != 0);
  RequireCodes(steps[0], a, b, "the first Hadamards' branches");
  a = Flip(a), b = Flip(b);
  RequireCodes(steps[1], a, b, "X on both qubits");
  if (a.value == 1 && b.value == 1) b.sign = -b.sign;
  RequireCodes(steps[2], a, b, "CZ negates |11>");
  a = Flip(a), b = Flip(b);
  RequireCodes(steps[3], a, b, "X on both qubits again");
  for (int t = 0; t < 4; ++t) {
    RequireCodes(steps[4 + t], HadamardBranch(a, t / 2 != 0), HadamardBranch(b, t % 2 != 0),
                 "end branch t: the last Hadamards' branches");
  }
}

void CheckCxStep(Byte first, Byte second, Integer layer, Byte before, Byte after) {
  CxStepCodes steps{};
  CxGateStep(first, second, layer, before, after, steps);
  if (!IsCode(first) || !IsCode(second)) return;
  Qubit a = HadamardBranch(FromCode(first), layer / 2 != 0);
  Qubit b = HadamardBranch(FromCode(second), layer % 2 != 0);
  RequireCodes(steps[0], a, b, "the first Hadamards' branches");
  a = Flip(a), b = Flip(b);
  RequireCodes(steps[1], a, b, "X on both qubits");
  b = HadamardBranch(b, before != 0);
  RequireCodes(steps[2], a, b, "a Hadamard on the second qubit");
  if (a.value == 1) b = Flip(b);
  RequireCodes(steps[3], a, b, "CX flips the second qubit when the first is 1");
  b = HadamardBranch(b, after != 0);
  RequireCodes(steps[4], a, b, "the second Hadamard on the second qubit");
  a = Flip(a), b = Flip(b);
  RequireCodes(steps[5], a, b, "X on both qubits again");
  for (int u = 0; u < 4; ++u) {
    RequireCodes(steps[6 + u], HadamardBranch(a, u / 2 != 0), HadamardBranch(b, u % 2 != 0),
                 "end branch u: the last Hadamards' branches");
  }
}

// The diffusion on a state vector with Hadamards unnormalised (entries +1 and -1), so that
// each amplitude is the sum of the signs of the worlds that end in it.
using Vector = std::array<int, 4>;  // index 2 * first + second

Vector HadamardOn(const Vector& v, int qubit) {
  Vector out{};
  for (int s = 0; s < 4; ++s) {
    const int bit = qubit == 0 ? s / 2 : s % 2;
    for (int to = 0; to < 2; ++to) {
      const int target = qubit == 0 ? 2 * to + s % 2 : 2 * (s / 2) + to;
      out[target] += (bit == 1 && to == 1 ? -1 : 1) * v[s];
    }
  }
  return out;
}

Vector NotOnBoth(const Vector& v) {
  return {v[3], v[2], v[1], v[0]};
}

Vector Diffusion(Vector v) {
  v = NotOnBoth(HadamardOn(HadamardOn(v, 0), 1));
  v[3] = -v[3];
  return HadamardOn(HadamardOn(NotOnBoth(v), 0), 1);
}

// The input of basis state s after the oracle: for a marked state 0..7 the basis state
// marked / 2 carries the minus sign, on the first qubit for an even marked state. Other values
// are the oracle's own business; their runs are checked against what it gives.
std::pair<Byte, Byte> Input(Integer marked, int s) {
  if (marked < 0 || marked > 7) return InputCodes(marked, s);
  const bool minus = s == marked / 2;
  return {static_cast<Byte>((s / 2 == 0 ? 1 : 3) + (minus && marked % 2 == 0)),
          static_cast<Byte>((s % 2 == 0 ? 1 : 3) + (minus && marked % 2 == 1))};
}

template <typename WorldCodes>
void CheckRun(const WorldCodes& worlds, Integer marked, std::size_t firstEnd, int factor) {
  Vector input{};
  for (int s = 0; s < 4; ++s) {
    const auto [first, second] = Input(marked, s);
    input[s] = WorldSign(first, second);
  }
  const Vector expected = Diffusion(input);
  const std::size_t perInput = worlds.size() / 4;
  for (std::size_t w = 0; w < worlds.size(); ++w) {
    const auto [first, second] = Input(marked, static_cast<int>(w / perInput));
    Require(worlds[w][0][0] == first && worlds[w][0][1] == second, "a world starts in its input");
    for (const auto& codes : worlds[w]) Require(IsCode(codes[0]) && IsCode(codes[1]), "codes 1..4");
  }
  for (std::size_t t = 0; t < 4; ++t) {
    int sum = 0;
    for (const auto& world : worlds)
      sum += WorldSign(world[firstEnd + t][0], world[firstEnd + t][1]);
    Require(sum == factor * expected[t], "the worlds add up to the state vector");
  }
}

}  // namespace
}  // namespace velmora::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmora;
  using fuzz::Take;
  const auto marked = Take<Integer>(data, size);
  const auto first = Take<Byte>(data, size);
  const auto second = Take<Byte>(data, size);
  const auto czLayer = Take<Byte>(data, size);
  const auto cxLayer = Take<Integer>(data, size);
  const auto before = Take<Byte>(data, size);
  const auto after = Take<Byte>(data, size);

  fuzz::CheckCzStep(first, second, czLayer);
  fuzz::CheckCxStep(first, second, cxLayer, before, after);

  CzWorldCodes cz{};
  CzStepCodes czSteps{};
  RunCzCircuit(marked, cz, czSteps);
  fuzz::CheckRun(cz, marked, 5, 1);
  fuzz::Require(CzWorldsFor(marked) == cz, "a fresh run is the same run");
  // The Hadamards around CX split each CZ world in four: twice the amplitudes.
  CxWorldCodes cx{};
  CxStepCodes cxSteps{};
  RunCxCircuit(marked, cx, cxSteps);
  fuzz::CheckRun(cx, marked, 7, 2);
  fuzz::Require(CxWorldsFor(marked) == cx, "a fresh run is the same run");
  return 0;
}
