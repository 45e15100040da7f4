// SPDX-License-Identifier: Apache-2.0
// An independent check of both circuits: a plain state-vector calculation whose end
// amplitudes must equal the world tables' sign sums times the weight of one end branch, as the
// circuits' table gives it.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "Runs.h"
#include "sim/Circuits.h"
#include "sim/QubitCode.h"

namespace velmora {
namespace {

// Basis state index 2 x first + second, as everywhere in the program.
using Amplitudes = std::array<double, 4>;
using Gate = std::array<std::array<double, 4>, 4>;
using Gate1 = std::array<std::array<double, 2>, 2>;

const double kRoot = 1 / std::sqrt(2.0);
const Gate1 kH = {{{kRoot, kRoot}, {kRoot, -kRoot}}};
const Gate1 kX = {{{0, 1}, {1, 0}}};
const Gate1 kI = {{{1, 0}, {0, 1}}};

Gate Kron(const Gate1& first, const Gate1& second) {
  Gate g{};
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) g[r][c] = first[r / 2][c / 2] * second[r % 2][c % 2];
  }
  return g;
}

const Gate kCz = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, -1}}};
const Gate kCnot = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 1}, {0, 0, 1, 0}}};

Amplitudes Apply(const Gate& g, const Amplitudes& a) {
  Amplitudes out{};
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) out[r] += g[r][c] * a[c];
  }
  return out;
}

Amplitudes Search(Integer markedState, const std::vector<Gate>& diffusion) {
  Amplitudes a = Apply(Kron(kH, kH), {1, 0, 0, 0});
  a[markedState / 2] = -a[markedState / 2];
  for (const Gate& g : diffusion) a = Apply(g, a);
  return a;
}

// Sum over all worlds of the sign of the end branch that ends in basis state t.
template <typename WorldCodes>
std::array<int, 4> SignSums(const WorldCodes& worlds, int firstEndStage) {
  std::array<int, 4> sums{};
  for (const auto& world : worlds) {
    for (int t = 0; t < 4; ++t) {
      const auto& codes = world[firstEndStage + t];
      sums[t] += WorldSign(codes[0], codes[1]);
    }
  }
  return sums;
}

TEST(StateVectorOracleTest, CzEndAmplitudesAreSignSumsOverEight) {
  const std::vector<Gate> diffusion = {Kron(kH, kH), Kron(kX, kX), kCz, Kron(kX, kX), Kron(kH, kH)};
  for (Integer marked = 0; marked < 8; ++marked) {
    const Amplitudes expected = Search(marked, diffusion);
    const std::array<int, 4> sums = SignSums(CzWorldsFor(marked), kCzCircuit.firstEndStage);
    for (int t = 0; t < 4; ++t) {
      EXPECT_NEAR(sums[t] / static_cast<double>(kCzCircuit.branchWeight), expected[t], 1e-12)
          << "markedState " << marked << ", t " << t;
    }
  }
}

TEST(StateVectorOracleTest, CxEndAmplitudesAreSignSumsOverSixteen) {
  const std::vector<Gate> diffusion = {Kron(kH, kH), Kron(kX, kX), Kron(kI, kH), kCnot,
                                       Kron(kI, kH), Kron(kX, kX), Kron(kH, kH)};
  for (Integer marked = 0; marked < 8; ++marked) {
    const Amplitudes expected = Search(marked, diffusion);
    const std::array<int, 4> sums = SignSums(CxWorldsFor(marked), kCxCircuit.firstEndStage);
    for (int t = 0; t < 4; ++t) {
      EXPECT_NEAR(sums[t] / static_cast<double>(kCxCircuit.branchWeight), expected[t], 1e-12)
          << "markedState " << marked << ", u " << t;
    }
  }
}

}  // namespace
}  // namespace velmora
