// SPDX-License-Identifier: Apache-2.0
#include "text/HelpPictures.h"

#include <string>

#include "draw/BranchGlyphs.h"
#include "draw/CxWorldPanel.h"
#include "draw/CzWorldPanel.h"
#include "draw/MarkedState.h"
#include "draw/PathSigns.h"
#include "draw/PictureBoxes.h"
#include "draw/SvgWriter.h"
#include "draw/ViewArrows.h"
#include "draw/WorldStrip.h"
#include "sim/CxCircuit.h"
#include "sim/CzCircuit.h"
#include "sim/StageLedger.h"

namespace velmora {

namespace {

// The help's examples show the run with marked state 0: basis state 00, minus on the first qubit.
constexpr Integer kExampleMarkedState = 0;
// Panels drawn nearer the top than on the strip, so that their pictures waste no space.
constexpr Integer kPictureTop = 350;
constexpr int kPanelHeight = 1360;
// Pictures drawn larger than on the window, to be looked at closely: panels a little, single
// arrows and the small pictures more.
constexpr double kPanelZoom = 1.25;
constexpr double kArrowZoom = 2;
constexpr double kSmallZoom = 1.5;

// The CX stage whose paths the help shows cancelling: the one after the controlled NOT.
constexpr int kCancellingStage = 4;
constexpr std::string_view kCancellingNames[] = {"cancel-00", "cancel-01", "cancel-10",
                                                 "cancel-11"};

WorldStripState PanelAtTop(Integer panelIndex) {
  WorldStripState strip;
  strip.panelLeft = kPanelLeft;
  strip.panelScale = kPanelScale;
  strip.panelTop = kPictureTop;
  strip.panelIndex = panelIndex;
  return strip;
}

}  // namespace

std::vector<HelpPicture> HelpPictures() {
  const CzWorldCodes cz = CzWorldsFor(kExampleMarkedState);
  const CxWorldCodes cx = CxWorldsFor(kExampleMarkedState);

  std::vector<HelpPicture> pictures(6);
  pictures[0] = {"cz-world", {}, 6800, kPanelHeight, kPanelZoom};
  WorldStripState strip = PanelAtTop(0);
  DrawCzWorldPanel(pictures[0].ops, strip, 0, cz);

  pictures[1] = {"arrows", {}, 2400, 420, kArrowZoom};
  strip = PanelAtTop(0);
  strip.metrics = ComputePanelMetrics(strip.panelTop, strip.panelScale);
  strip.panelLeft = 300;
  for (Byte code = 1; code <= 4; ++code) {
    DrawQubitGlyphs(pictures[1].ops, strip, code, 0, static_cast<Integer>((code - 1) * 600));
  }

  pictures[2] = {"cx-world", {}, 8850, kPanelHeight, kPanelZoom};
  strip = PanelAtTop(0);
  DrawCxWorldPanel(pictures[2].ops, strip, cx);

  pictures[3] = {"cz-world-3", {}, 6800, kPanelHeight, kPanelZoom};
  strip = PanelAtTop(3);
  DrawCzWorldPanel(pictures[3].ops, strip, 0, cz);

  pictures[4] = {"marked-state",         {},         kMarkedBox.widthTwips,
                 kMarkedBox.heightTwips, kSmallZoom, true};
  DrawMarkedState(pictures[4].ops, kExampleMarkedState);

  pictures[5] = {"view", {}, kViewBox.widthTwips, kViewBox.heightTwips, kSmallZoom, true};
  DrawCzCircuitView(pictures[5].ops, 1);

  // Each basis state's paths at the cancelling stage, from the ledger: its plus and minus signs.
  for (const LedgerStage& stage : CxStageLedger(cx)) {
    if (stage.end || stage.stage != kCancellingStage) continue;
    for (std::size_t b = 0; b < 4; ++b) {
      const LedgerEntry& entry = stage.states[b];
      const int plus = (entry.paths + entry.signSum) / 2;
      const int minus = entry.paths - plus;
      HelpPicture& row = pictures.emplace_back(HelpPicture{
          kCancellingNames[b], {}, PathSignsWidth(plus, minus), kPathSignHeight, kSmallZoom});
      DrawPathSigns(row.ops, plus, minus);
    }
  }
  return pictures;
}

std::string HelpPictureSvg(const HelpPicture& picture, Colour face) {
  std::string text;
  SvgWriter svg(text, picture.widthTwips, picture.heightTwips,
                picture.onFace ? face : Rgb(255, 255, 255));
  svg.Cls();  // on its background, as the window's image of it is
  Replay(picture.ops.Ops(), svg);
  svg.Finish();
  return text;
}

}  // namespace velmora
