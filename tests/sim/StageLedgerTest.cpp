// SPDX-License-Identifier: Apache-2.0
// The stage ledger against an exact state vector of the same gates, the sign table's sums and
// the paths the worlds take.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

#include "Runs.h"
#include "sim/QubitCode.h"
#include "sim/StageLedger.h"
#include "sim/StateTable.h"

namespace velmora {
namespace {

// a + b√2, a and b reduced fractions: every amplitude of these circuits is one.
struct Surd {
  Fraction a;
  Fraction b;
};

// Cross-multiplies, then reduces, so that equal values end in the same lowest terms: 1/2 + 1/2
// gives 4/4, then 1/1.
Fraction Add(const Fraction& x, const Fraction& y) {
  return Reduced(x.numerator * y.denominator + y.numerator * x.denominator,
                 x.denominator * y.denominator);
}
Fraction Times(const Fraction& x, const Fraction& y) {
  return Reduced(x.numerator * y.numerator, x.denominator * y.denominator);
}
Fraction Negated(const Fraction& x) {
  return {-x.numerator, x.denominator};
}
Surd Add(const Surd& x, const Surd& y) {
  return {Add(x.a, y.a), Add(x.b, y.b)};
}
Surd Negated(const Surd& x) {
  return {Negated(x.a), Negated(x.b)};
}
// x / √2 = b + (a / 2)√2.
Surd OverRootTwo(const Surd& x) {
  // Applied twice this halves: 1 is {1, 0}, becomes {0, 1/2}, which is √2/2, and then {1/2, 0}.
  return {x.b, Times(x.a, {1, 2})};
}

using State = std::array<Surd, 4>;  // basis state 2 × first + second

// One-qubit gates on qubit q (0 the first): H, X; two-qubit: CZ, CNOT (first controls).
enum class Gate { H, X, Cz, Cnot };
struct Step {
  Gate gate;
  int qubit = -1;  // -1: both qubits (H and X), or the two-qubit gate
};

int Bit(int state, int qubit) {
  return qubit == 0 ? (state >> 1) & 1 : state & 1;
}
int Flip(int state, int qubit) {
  return state ^ (qubit == 0 ? 2 : 1);
}

// Each new amplitude needs the old ones of s and of the state that differs from it in this qubit,
// so the result goes into its own array. Any gate but X is taken for H, so callers may pass just
// these two.
State OnQubit(const State& in, Gate gate, int qubit) {
  State out{};
  for (int s = 0; s < 4; ++s) {
    const int other = Flip(s, qubit);
    if (gate == Gate::X) {
      out[s] = in[other];
    } else {  // H: |0⟩ → (|0⟩ + |1⟩)/√2, |1⟩ → (|0⟩ − |1⟩)/√2
      const Surd kept = Bit(s, qubit) == 0 ? in[s] : Negated(in[s]);
      out[s] = OverRootTwo(Add(in[other], kept));
    }
  }
  return out;
}

State Apply(const State& in, const Step& step) {
  State out = in;
  switch (step.gate) {
    case Gate::H:
    case Gate::X:
      // With qubit -1 both conditions hold and the gate acts on the first qubit, then the second;
      // 0 or 1 leaves out the other one.
      if (step.qubit != 1) out = OnQubit(out, step.gate, 0);
      if (step.qubit != 0) out = OnQubit(out, step.gate, 1);
      break;
    case Gate::Cz:
      out[3] = Negated(in[3]);
      break;
    case Gate::Cnot:
      // The first qubit is 1 in states 2 and 3, which differ in the second, so flipping that one
      // swaps their amplitudes.
      std::swap(out[2], out[3]);
      break;
  }
  return out;
}

// The state vector at the input to the diffusion and after each of its gates.
std::vector<State> StateVectors(Integer marked, const std::vector<Step>& diffusion) {
  State state{};
  state[0] = {{1, 1}, {0, 1}};
  state = Apply(state, {Gate::H});
  // Halving drops the lowest bit, so two marked values share a basis state: 4 and 5 both negate
  // state 2, which is 10.
  state[marked / 2] = Negated(state[marked / 2]);
  // The vector before the diffusion comes first, then one for each gate: 6 vectors for the CZ
  // list's five gates, 8 for the CX list's seven.
  std::vector<State> states = {state};
  for (const Step& step : diffusion) states.push_back(state = Apply(state, step));
  return states;
}

// X on both qubits around the CZ moves 00 to 11 and back, so the middle three gates negate the
// amplitude of 00 alone.
const std::vector<Step> kCzDiffusion = {{Gate::H}, {Gate::X}, {Gate::Cz}, {Gate::X}, {Gate::H}};
// H on the second qubit before and after the CNOT makes it act as a CZ, so both lists end in the
// same vector.
const std::vector<Step> kCxDiffusion = {{Gate::H},    {Gate::X}, {Gate::H, 1}, {Gate::Cnot},
                                        {Gate::H, 1}, {Gate::X}, {Gate::H}};

// The ledger's entry equals the state vector's amplitude: equal squares, as fractions, and the
// same sign.
void ExpectSame(const LedgerEntry& entry, const Surd& amplitude, const std::string& where) {
  // With one part zero the square is a² + 2b², without a mixed term in √2, and the sum of the two
  // numerators has the amplitude's sign.
  ASSERT_TRUE(amplitude.a.numerator == 0 || amplitude.b.numerator == 0) << where;
  const Fraction square =
      Add(Times(amplitude.a, amplitude.a), Times({2, 1}, Times(amplitude.b, amplitude.b)));
  EXPECT_EQ(entry.probability, square) << where;
  const ExactAmplitude& e = entry.amplitude;
  // The entry stands for numerator / (denominator × √radicand): {-1, 1, 2} is −1/√2, and its
  // square 1/2.
  EXPECT_EQ(Reduced(e.numerator * e.numerator, e.denominator * e.denominator * e.radicand), square)
      << where;
  const auto sign = [](std::int64_t n) { return (n > 0) - (n < 0); };
  EXPECT_EQ(sign(e.numerator), sign(amplitude.a.numerator + amplitude.b.numerator)) << where;
  EXPECT_EQ(sign(entry.signSum), sign(e.numerator)) << where;
}

void ExpectStateVector(const StageLedger& ledger, const std::vector<State>& states,
                       const char* circuit, Integer marked) {
  // The loop indexes both lists by the same i, so a difference in length has to stop here.
  ASSERT_EQ(ledger.size(), states.size());
  for (std::size_t i = 0; i < ledger.size(); ++i) {
    Fraction total{0, 1};
    for (int b = 0; b < 4; ++b) {
      const std::string where = std::string(circuit) + " marked " + std::to_string(marked) +
                                " stage " + StageName(ledger[i]) + " state " + std::to_string(b);
      ExpectSame(ledger[i].states[b], states[i][b], where);
      total = Add(total, ledger[i].states[b].probability);
    }
    EXPECT_EQ(total, (Fraction{1, 1}));
  }
}

TEST(StageLedgerTest, EveryStageOfEveryRunIsTheStateVector) {
  for (Integer marked = 0; marked < 8; ++marked) {
    ExpectStateVector(CzStageLedger(CzWorldsFor(marked)), StateVectors(marked, kCzDiffusion), "cz",
                      marked);
    ExpectStateVector(CxStageLedger(CxWorldsFor(marked)), StateVectors(marked, kCxDiffusion), "cx",
                      marked);
  }
}

TEST(StageLedgerTest, EndIsTheSignTableSumsOverTheWeight) {
  for (Integer marked = 0; marked < 8; ++marked) {
    const CzEndSigns cz = CzEndBranchSigns(CzWorldsFor(marked));
    const CxEndSigns cx = CxEndBranchSigns(CxWorldsFor(marked));
    // A copy, since the ledger that back() refers into is a temporary, gone after this statement.
    const LedgerStage czEnd = CzStageLedger(CzWorldsFor(marked)).back();
    const LedgerStage cxEnd = CxStageLedger(CxWorldsFor(marked)).back();
    ASSERT_TRUE(czEnd.end && cxEnd.end);
    for (std::size_t t = 0; t < 4; ++t) {
      EXPECT_EQ(czEnd.states[t].signSum, EndStateSum(cz, t));
      EXPECT_EQ(cxEnd.states[t].signSum, EndStateSum(cx, t));
      EXPECT_DOUBLE_EQ(Value(czEnd.states[t].amplitude), EndStateSum(cz, t) / 8.0);
      EXPECT_DOUBLE_EQ(Value(cxEnd.states[t].amplitude), EndStateSum(cx, t) / 16.0);
    }
  }
}

// A branch choice always shows in the codes (the two branches of a Hadamard differ in value),
// so the distinct histories of codes up to a stage are the distinct paths.
template <typename WorldCodes>
void ExpectPathsOfWorlds(const WorldCodes& worlds, const StageLedger& ledger) {
  using History = std::vector<std::array<Byte, 2>>;
  for (const LedgerStage& stage : ledger) {
    std::array<std::set<History>, 4> histories;
    for (const auto& world : worlds) {
      // Holds the codes of stages 0 to this one, both included. At the end stage the last element
      // is only a place for an end branch, filled in below.
      History history(world.begin(), world.begin() + stage.stage + 1);
      // Before the end a world gives one history; at the end it gives four, one for each end
      // branch stored from stage.stage on.
      for (int t = 0; t < (stage.end ? 4 : 1); ++t) {
        if (stage.end) history.back() = world[stage.stage + t];
        const auto& codes = history.back();
        // The latest codes pick the basis state. Worlds that part only later have the same history
        // here, and the set counts them once.
        histories[2 * IsOne(codes[0]) + IsOne(codes[1])].insert(history);
      }
    }
    int total = 0;
    for (int b = 0; b < 4; ++b) {
      EXPECT_EQ(stage.states[b].paths, static_cast<int>(histories[b].size()))
          << "stage " << StageName(stage) << " state " << b;
      total += stage.states[b].paths;
    }
    EXPECT_EQ(stage.paths, total);
  }
}

TEST(StageLedgerTest, PathsAreTheWorldsDistinctHistories) {
  for (Integer marked = 0; marked < 8; ++marked) {
    ExpectPathsOfWorlds(CzWorldsFor(marked), CzStageLedger(CzWorldsFor(marked)));
    ExpectPathsOfWorlds(CxWorldsFor(marked), CxStageLedger(CxWorldsFor(marked)));
  }
  std::vector<int> cz, cx;
  for (const LedgerStage& stage : CzStageLedger(CzWorldsFor(0))) cz.push_back(stage.paths);
  for (const LedgerStage& stage : CxStageLedger(CxWorldsFor(0))) cx.push_back(stage.paths);
  // H on both qubits multiplies the paths by 4 and H on one qubit by 2, while X, CZ and CNOT leave
  // their number as it is.
  EXPECT_EQ(cz, (std::vector<int>{4, 16, 16, 16, 16, 64}));
  EXPECT_EQ(cx, (std::vector<int>{4, 16, 16, 32, 32, 64, 64, 256}));
}

TEST(StageLedgerTest, CxMarkedZeroCancelsAfterTheControlledNot) {
  // Index 0 is the input to the diffusion, so index 4 follows its fourth gate, the CNOT.
  const LedgerStage stage = CxStageLedger(CxWorldsFor(0))[4];
  struct Expected {
    int paths, signSum;
    const char* amplitude;
    Fraction probability;
  };
  // Each of the 32 paths weighs 1/√32, so a sum of -4 gives −4/√32 = −1/√2; in states 01 and 11
  // four plus and four minus signs cancel.
  const Expected expected[] = {{8, -4, "\u22121/\u221a2", {1, 2}},
                               {8, 0, "0", {0, 1}},
                               {8, -4, "\u22121/\u221a2", {1, 2}},
                               {8, 0, "0", {0, 1}}};
  for (int b = 0; b < 4; ++b) {
    EXPECT_EQ(stage.states[b].paths, expected[b].paths) << b;
    EXPECT_EQ(stage.states[b].signSum, expected[b].signSum) << b;
    EXPECT_EQ(ExactText(stage.states[b].amplitude), expected[b].amplitude) << b;
    EXPECT_EQ(stage.states[b].probability, expected[b].probability) << b;
  }
  EXPECT_EQ(DecimalText(stage.states[0].amplitude), "-0.707107");
  EXPECT_EQ(DecimalText(stage.states[1].amplitude), "0.000000");
}

TEST(StageLedgerTest, ExactTexts) {
  struct Case {
    ExactAmplitude amplitude;
    const char* exact;
    const char* decimal;
  };
  // Everything after the slash is the denominator: {1, 2, 2} is 1/(2√2) = 0.353553. A denominator
  // of 1 without a root is not written.
  const Case cases[] = {{{-1, 2, 1}, "\u22121/2", "-0.500000"},
                        {{1, 1, 1}, "1", "1.000000"},
                        {{0, 1, 1}, "0", "0.000000"},
                        {{1, 2, 2}, "1/2\u221a2", "0.353553"},
                        {{-1, 1, 2}, "\u22121/\u221a2", "-0.707107"}};
  for (const Case& c : cases) {
    EXPECT_EQ(ExactText(c.amplitude), c.exact);
    EXPECT_EQ(DecimalText(c.amplitude), c.decimal);
  }
  EXPECT_EQ(FractionText(Reduced(16, 64)), "1/4");
  EXPECT_EQ(FractionText(Reduced(0, 32)), "0");
  EXPECT_EQ(FractionText(Reduced(64, 64)), "1");
}

}  // namespace
}  // namespace velmora
