// SPDX-License-Identifier: Apache-2.0
// The numbers an SVG writer is held to to_chars with, natively and in the page: every number the
// pictures write, the edges, and random values of the kinds that matter.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <set>
#include <vector>

#include "draw/DisplayList.h"
#include "draw/MarkedState.h"
#include "draw/ViewArrows.h"
#include "draw/WorldStrip.h"
#include "sim/CxCircuit.h"
#include "sim/CzCircuit.h"

namespace velmora::testing {

inline void Collect(const DisplayList& list, std::set<double>& values) {
  for (const DrawOp& op : list.Ops()) values.insert({op.x1, op.y1, op.x2, op.y2});
}

// Every coordinate that a picture of the window holds: all runs, all views.
inline std::set<double> PictureValues() {
  std::set<double> values;
  CzWorldCodes cz{};
  CzStepCodes czSteps{};
  CxWorldCodes cx{};
  CxStepCodes cxSteps{};
  WorldStripState strip;
  for (Integer marked = 0; marked < 8; ++marked) {
    RunCzCircuit(marked, cz, czSteps);
    RunCxCircuit(marked, cx, cxSteps);
    // Each drawing starts with a clear, so each is collected on its own.
    DisplayList list;
    for (Integer view = 0; view < 16; ++view) {
      if (view < 4) {
        DrawWorldStrip(list, strip, 0, view, 0, cz, cx);
        Collect(list, values);
        DrawCzCircuitView(list, view);
        Collect(list, values);
      }
      DrawWorldStrip(list, strip, 1, 0, view, cz, cx);
      Collect(list, values);
      ShowCxCircuitView(list, view);
      Collect(list, values);
    }
    DrawMarkedState(list, marked);
    Collect(list, values);
  }
  for (double width : {19350.0, 8760.0, 9135.0, 6975.0, 495.0, 1095.0, 735.0, 1215.0}) {
    values.insert({width, width / kTwipsPerPixel});
  }
  return values;
}

// What the texts write with six significant digits: an end state's amplitude, its sign sum over
// the branch weight, and its square, for any sum and weight of the circuits' size.
inline std::vector<double> TextValues() {
  std::vector<double> values;
  for (int weight = 1; weight <= 128; ++weight) {
    for (int sum = -128; sum <= 128; ++sum) {
      const double amplitude = static_cast<double>(sum) / weight;
      values.insert(values.end(), {amplitude, amplitude * amplitude});
    }
  }
  return values;
}

// Where plain and scientific notation trade places, where digits run out, the extremes, and
// every power of two (the lopsided intervals).
inline std::vector<double> EdgeValues() {
  std::vector<double> values;
  for (double edge :
       {1e4, 1e5, 1e-4, 1e-5, 123456.0, 1e15, 1e16, 1e17, 9007199254740993.0, 18014398509481988.0,
        1e21, 1e22, 1.2345678901234567e20, 1.2345678901234567e21, 5e-324, 2.2250738585072014e-308,
        std::numeric_limits<double>::max(), 0.1 + 0.2,
        // Six digits' ties and carries: exactly half (to the even digit), over
        // half, a carry into a new digit, where %g changes notation.
        0.0009765625, 0.0029296875, 1234565.0, 1234575.0, 9999995.0, 999999.5, 999999.4,
        0.000099999949999999995, 0.0001, 1.0 / 3, 0.0, std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN()}) {
    values.insert(values.end(), {edge, -edge});
  }
  for (int power = -1074; power <= 1023; ++power) values.push_back(std::ldexp(1.0, power));
  return values;
}

// Any bit pattern, the tenths, hundredths and thousandths that twip positions are made of,
// whole numbers with trailing zeros (where scientific notation can be the shorter), and
// thousandths near the fast path's limit.
inline std::vector<double> RandomValues(int rounds) {
  std::mt19937_64 random(15);
  std::uniform_int_distribution<std::int64_t> tenths(-2'000'000, 2'000'000);
  std::vector<double> values;
  for (int i = 0; i < rounds; ++i) {
    const std::uint64_t bits = random();
    double any = 0;
    std::memcpy(&any, &bits, sizeof any);
    const double whole = static_cast<double>(tenths(random)) * std::pow(10.0, random() % 12);
    const double near = static_cast<double>(random() % 9007199254740992ull) / 1000;
    values.insert(values.end(), {any, tenths(random) / 10.0, tenths(random) / 100.0,
                                 tenths(random) / 1000.0, whole, near});
  }
  return values;
}

}  // namespace velmora::testing
