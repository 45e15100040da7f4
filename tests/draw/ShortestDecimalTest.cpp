// SPDX-License-Identifier: Apache-2.0
// The SVG numbers of builds without a floating-point to_chars, held against to_chars here.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <set>
#include <string>

#include "draw/DisplayList.h"
#include "draw/MarkedState.h"
#include "draw/ShortestDecimal.h"
#include "draw/ViewArrows.h"
#include "draw/WorldStrip.h"
#include "sim/CxCircuit.h"
#include "sim/CzCircuit.h"

namespace velmora {
namespace {

std::string ToChars(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

void Collect(const DisplayList& list, std::set<double>& values) {
  for (const DrawOp& op : list.Ops()) values.insert({op.x1, op.y1, op.x2, op.y2});
}

// Every coordinate that a picture of the window holds: all runs, all views.
std::set<double> PictureValues() {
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
  return values;
}

TEST(ShortestDecimalTest, SameTextAsToCharsForThePicturesAndTheEdges) {
  std::set<double> values = PictureValues();
  ASSERT_GT(values.size(), 100u);
  for (double width : {19350.0, 8760.0, 9135.0, 6975.0, 495.0, 1095.0, 735.0, 1215.0}) {
    values.insert({width, width / kTwipsPerPixel});
  }
  // Where plain and scientific notation trade places, where digits run out, and the extremes.
  for (double edge : {1e4,
                      1e5,
                      1e-4,
                      1e-5,
                      123456.0,
                      1e15,
                      1e16,
                      1e17,
                      9007199254740993.0,
                      1e21,
                      1e22,
                      1.2345678901234567e20,
                      5e-324,
                      2.2250738585072014e-308,
                      std::numeric_limits<double>::max(),
                      0.1 + 0.2,
                      1.0 / 3,
                      0.0,
                      -0.0,
                      std::numeric_limits<double>::infinity()}) {
    values.insert({edge, -edge});
  }
  for (int power = -1074; power <= 1023; ++power) values.insert(std::ldexp(1.0, power));
  for (double value : values) {
    EXPECT_EQ(ShortestDecimal(value), ToChars(value)) << ToChars(value);
    EXPECT_EQ(ShortestDecimalByPrintf(value), ToChars(value)) << ToChars(value);
  }
}

TEST(ShortestDecimalTest, SameTextAsToCharsForRandomValues) {
  std::mt19937_64 random(15);
  std::uniform_int_distribution<std::int64_t> tenths(-2'000'000, 2'000'000);
  int mismatches = 0;
  for (int i = 0; i < 60'000 && mismatches < 10; ++i) {
    // Any bit pattern, and the tenths and hundredths that twip positions are made of.
    const std::uint64_t bits = random();
    double any = 0;
    std::memcpy(&any, &bits, sizeof any);
    // Whole numbers with trailing zeros, where scientific notation can be the shorter, and
    // thousandths near the fast path's limit.
    const double whole = static_cast<double>(tenths(random)) * std::pow(10.0, random() % 12);
    const double near = static_cast<double>(random() % 9007199254740992ull) / 1000;
    for (double value : {any, tenths(random) / 10.0, tenths(random) / 100.0,
                         tenths(random) / 1000.0, whole, near}) {
      if (std::isnan(value)) continue;
      const std::string expected = ToChars(value);
      // The fast path and printf's search, each against to_chars.
      for (const std::string& text : {ShortestDecimal(value), ShortestDecimalByPrintf(value)}) {
        if (text == expected) continue;
        ++mismatches;
        ADD_FAILURE() << text << " for " << expected;
      }
    }
  }
}

}  // namespace
}  // namespace velmora
