// SPDX-License-Identifier: Apache-2.0
// A gate's tooltip holds the ledger of the stage after the gate, in the reader's language: the
// CX run of marked state 0, where the controlled NOT makes two states cancel.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "draw/HitTest.h"
#include "form/Explanations.h"
#include "form/FormState.h"
#include "text/Catalog.h"

namespace velmora {
namespace {

// A point of panel 0's gate in column (the diffusion's gates counted from 0), on the wire.
std::pair<double, double> GateAt(const FormState& form, int column, int wire) {
  for (double y = 0; y < 7000; y += 15) {
    for (double x = 0; x < 9200; x += 15) {
      const StripHit hit =
          HitTestWorldStrip(x, y, form.circuitKind, form.czViewIndex, form.cxViewIndex,
                            form.czWorldCodes, form.cxWorldCodes);
      const auto* gate = std::get_if<GateHit>(&hit);
      if (gate && gate->panel == 0 && gate->column == column && gate->qubit == wire &&
          !gate->controlDot) {
        return {x, y};
      }
    }
  }
  ADD_FAILURE() << "no gate in column " << column;
  return {0, 0};
}

std::string TipAt(const Translator& words, const FormState& form, int column, int wire) {
  const auto [x, y] = GateAt(form, column, wire);
  return ExplainStripAt(words, form, x, y);
}

TEST(GateLedgerTest, AGateTellsTheStageAfterIt) {
  FormState form;
  form.Click(Control::Command1);  // the CX circuit
  form.Click(Control::Command2);  // its run, marked state 0
  ASSERT_EQ(form.circuitKind, 1);
  ASSERT_EQ(form.markedState, 0);
  const Translator english = TranslatorFor(Language::English);
  const Translator japanese = TranslatorFor(Language::Japanese);

  struct Case {
    int column, wire;
    const Translator* words;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      // The controlled NOT: |00⟩ and |10⟩ hold 8 paths summing to −4, |01⟩ and |11⟩ cancel.
      {3,
       1,
       &english,
       {"After this gate, stage 4: 32 paths, each weighing 1/\u221a32.",
        "|00\u27e9 \u22121/\u221a2: 8 paths, sum \u22124", "|01\u27e9 0: 8 paths, sum 0",
        "|10\u27e9 \u22121/\u221a2: 8 paths, sum \u22124", "|11\u27e9 0: 8 paths, sum 0"}},
      {3,
       1,
       &japanese,
       {"\u3053\u306e\u30b2\u30fc\u30c8\u306e\u5f8c\uff08\u6bb5\u968e 4\uff09",
        "|00\u27e9 \u22121/\u221a2\uff1a\u7d4c\u8def 8 \u672c\u3001\u7b26\u53f7\u306e\u548c "
        "\u22124",
        "|11\u27e9 0\uff1a\u7d4c\u8def 8 \u672c\u3001\u7b26\u53f7\u306e\u548c 0"}},
      // The H on the second qubit before it: |00⟩ and |11⟩ hold the amplitude.
      {2,
       1,
       &english,
       {"stage 3: 32 paths", "|01\u27e9 0: 8 paths, sum 0",
        "|11\u27e9 \u22121/\u221a2: 8 paths, sum \u22124"}},
      // The first H layer, on either wire.
      {0, 0, &english, {"stage 1: 16 paths, each weighing 1/4.", "|00\u27e9 1/2: 4 paths, sum 2"}},
      // The last: the end branches, the table's sums.
      {6,
       0,
       &english,
       {"at the end: 256 end branches, each weighing 1/16.",
        "|00\u27e9 \u22121: 64 paths, sum \u221216", "|11\u27e9 0: 64 paths, sum 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("column " + std::to_string(c.column));
    const std::string tip = TipAt(*c.words, form, c.column, c.wire);
    for (const std::string& line : c.lines) {
      EXPECT_NE(tip.find(line), std::string::npos) << line << " in:\n" << tip;
    }
  }
}

}  // namespace
}  // namespace velmora
