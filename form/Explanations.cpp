// SPDX-License-Identifier: Apache-2.0
#include "form/Explanations.h"

#include <algorithm>
#include <variant>

#include "draw/HitTest.h"
#include "sim/StageLedger.h"
#include "sim/StateTable.h"
#include "text/ControlTexts.h"
#include "text/Descriptions.h"
#include "text/Explanations.h"

namespace velmora {

// Answers what a place or picture of the form means by taking the values from FormState and
// handing them to the text layer's functions, several of which share their names with those here
// and differ in parameters. The worlds, sums and views are read only while a run is on display.
// circuitKind then chooses which set is read: 0 takes the CZ members, anything else the CX ones.
// With nothing to explain, the strip and the table lines give an empty string, while the Describe
// functions give the text layer's words for an empty picture.
std::string ExplainStripAt(const Translator& words, const FormState& form, double xTwips,
                           double yTwips) {
  if (!form.RunOnDisplay()) return {};
  const StripHit hit = HitTestWorldStrip(xTwips, yTwips, form.circuitKind, form.czViewIndex,
                                         form.cxViewIndex, form.czWorldCodes, form.cxWorldCodes);
  if (const auto* arrow = std::get_if<ArrowHit>(&hit)) {
    const auto w = static_cast<std::size_t>(arrow->world);
    const auto s = static_cast<std::size_t>(arrow->stage);
    // Qubits are numbered 0 and 1, so 1 - qubit is the other one of the pair.
    const auto other = static_cast<std::size_t>(1 - arrow->qubit);
    const Byte otherCode =
        form.circuitKind == 0 ? form.czWorldCodes[w][s][other] : form.cxWorldCodes[w][s][other];
    return ExplainArrow(words, *arrow, form.circuitKind, otherCode);
  }
  if (const auto* gate = std::get_if<GateHit>(&hit)) {
    // And what the gate has made: the ledger of the stage after it.
    const StageLedger ledger =
        form.circuitKind == 0 ? CzStageLedger(form.czWorldCodes) : CxStageLedger(form.cxWorldCodes);
    // Entry 0 of the ledger is the state before the first gate, so the gate in column 0 leads to
    // entry 1. The min keeps the last column within the ledger.
    const auto after = std::min(static_cast<std::size_t>(gate->column) + 1, ledger.size() - 1);
    return ExplainGate(words, *gate) + "\n\n" + ExplainStage(words, ledger[after]);
  }
  return {};
}

std::string ExplainTableLine(const Translator& words, const FormState& form, int line) {
  // The range is checked before the cast, which would turn a negative line into a huge index.
  if (!form.RunOnDisplay() || line < 0 || line > 3) return {};
  const auto t = static_cast<std::size_t>(line);
  const int sum = form.circuitKind == 0 ? EndStateSum(CzEndBranchSigns(form.czWorldCodes), t)
                                        : EndStateSum(CxEndBranchSigns(form.cxWorldCodes), t);
  const StageLedger ledger =
      form.circuitKind == 0 ? CzStageLedger(form.czWorldCodes) : CxStageLedger(form.cxWorldCodes);
  // back() is the ledger's last stage, the end whose four states the table's lines show.
  return ExplainTableLine(words, form.circuitKind, line, sum, ledger.back());
}

ShownChoices ShownChoicesOf(const FormState& form) {
  ShownChoices shown{.circuitKind = form.circuitKind,
                     .markedState = form.markedState,
                     .runOnDisplay = form.RunOnDisplay()};
  // Without a run, the view and the sums keep their initial values, so a reader must look at
  // runOnDisplay first.
  if (!shown.runOnDisplay) return shown;
  shown.view = form.circuitKind == 0 ? form.czViewIndex : form.cxViewIndex;
  for (std::size_t t = 0; t < 4; ++t) {
    shown.sums[t] = form.circuitKind == 0 ? EndStateSum(CzEndBranchSigns(form.czWorldCodes), t)
                                          : EndStateSum(CxEndBranchSigns(form.cxWorldCodes), t);
  }
  return shown;
}

std::string DescribeMarkedState(const Translator& words, const FormState& form) {
  // Asks about the picture itself, not about a run, so the marked state is described as soon as
  // Picture1 shows something.
  if (form.Picture1.IsBlank()) return DescribeEmpty(words);
  return DescribeMarkedState(words, form.markedState);
}

std::string DescribeView(const Translator& words, const FormState& form) {
  if (!form.RunOnDisplay()) return DescribeEmpty(words);
  return DescribeView(words, form.circuitKind,
                      form.circuitKind == 0 ? form.czViewIndex : form.cxViewIndex);
}

std::string DescribeStrip(const Translator& words, const FormState& form) {
  if (!form.RunOnDisplay()) return DescribeEmpty(words);
  return form.circuitKind == 0 ? DescribeStrip(words, form.czWorldCodes, form.czViewIndex)
                               : DescribeStrip(words, form.cxWorldCodes, form.cxViewIndex);
}

// Wraps the same description in a tip under the control's name, so a blank picture still gets a
// tip.
std::string ExplainMarkedState(const Translator& words, const FormState& form) {
  return PictureTip(words, ControlName(words, "Picture1"), DescribeMarkedState(words, form));
}

std::string ExplainView(const Translator& words, const FormState& form) {
  return PictureTip(words, ControlName(words, "Picture4"), DescribeView(words, form));
}

}  // namespace velmora
