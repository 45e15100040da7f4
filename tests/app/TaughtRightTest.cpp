// SPDX-License-Identifier: Apache-2.0
// What the tooltips and the help teach, checked against the world tables and the drawings.
#include <gtest/gtest.h>

#include <QAction>
#include <QKeySequence>
#include <QRegularExpression>
#include <QShortcut>
#include <QTextBrowser>
#include <map>
#include <set>

#include "QtApp.h"
#include "app/reading/Explanations.h"
#include "app/reading/HelpDialog.h"
#include "app/reading/KeyList.h"
#include "app/reading/ReadingAids.h"
#include "app/shell/Window.h"
#include "draw/DisplayList.h"
#include "draw/HitTest.h"
#include "draw/MarkedState.h"
#include "draw/ViewArrows.h"
#include "export/TextExport.h"
#include "sim/QubitCode.h"

namespace velmora {
namespace {

class TaughtRightTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::EnsureApp(); }

  // The help page as it reads, blanks folded; `asShown` keeps every character.
  QString HelpText(bool asShown = false) {
    HelpDialog* help = form.Reading().ShowHelp();
    const QString text = help->Page()->toPlainText();
    help->close();
    return asShown ? text : text.simplified();
  }
  void Run(Byte circuit, Integer marked) {
    if (form.circuitKind != circuit) form.Command1->click();
    while (form.markedState != marked) form.Command16->click();
    form.Command2->click();
  }
  // Every arrow of the strip on view, found by the hit test, with its tooltip.
  template <typename Check>
  void ForEveryArrow(Check check) {
    const QPoint inside = form.Picture2->contentsRect().topLeft();
    std::set<std::tuple<int, int, int>> seen;
    for (int y = 0; y < form.Picture2->height(); ++y) {
      for (int x = 0; x < form.Picture2->width(); ++x) {
        const StripHit hit = HitTestWorldStrip(
            (x + 0.5) * kTwipsPerPixel, (y + 0.5) * kTwipsPerPixel, form.circuitKind,
            form.czViewIndex, form.cxViewIndex, form.czWorldCodes, form.cxWorldCodes);
        const auto* arrow = std::get_if<ArrowHit>(&hit);
        if (arrow == nullptr || !seen.insert({arrow->world, arrow->stage, arrow->qubit}).second) {
          continue;
        }
        check(*arrow, ExplainStripAt(form, inside + QPoint(x, y)));
      }
    }
    ASSERT_FALSE(seen.empty());
  }

  Window form;
};

// The world's sign is the product of both codes' signs: two bold arrows make a positive world.
TEST_F(TaughtRightTest, AnArrowsTooltipGivesTheWorldsSignFromBothCodes) {
  for (const auto& [circuit, marked] :
       {std::pair{Byte{0}, Integer{0}}, std::pair{Byte{0}, Integer{5}},
        std::pair{Byte{1}, Integer{2}}}) {
    SCOPED_TRACE(std::to_string(circuit) + " marked " + std::to_string(marked));
    Run(circuit, marked);
    int positiveWithTwoMinuses = 0;
    ForEveryArrow([&](const ArrowHit& arrow, const QString& tip) {
      const auto& codes = circuit == 0 ? form.czWorldCodes[arrow.world][arrow.stage]
                                       : form.cxWorldCodes[arrow.world][arrow.stage];
      const bool positive = WorldSign(codes[0], codes[1]) > 0;
      EXPECT_EQ(tip.contains(QStringLiteral("the world is positive")), positive)
          << tip.toStdString();
      EXPECT_EQ(tip.contains(QStringLiteral("the world is negative")), !positive)
          << tip.toStdString();
      positiveWithTwoMinuses += positive && CodeSign(codes[0]) < 0;
    });
    if (circuit == 0 && marked == 0) {
      // World 0 after CZ: both qubits minus, and a positive world.
      const auto& afterCz = form.czWorldCodes[0][3];
      ASSERT_TRUE(CodeSign(afterCz[0]) < 0 && CodeSign(afterCz[1]) < 0);
      EXPECT_GT(positiveWithTwoMinuses, 0);
    }
  }
}

// The H tooltip's branches predict every world's stage after the first Hadamard from its input.
TEST_F(TaughtRightTest, TheHadamardTooltipsBranchesAreTheWorldTables) {
  Run(0, 6);
  const QString tip = ExplainStripAt(
      form, form.Picture2->contentsRect().topLeft() + QPoint(832, 500) / kTwipsPerPixel);
  const auto code = [](const QString& signedValue) {
    return Byte((signedValue.startsWith(QChar(0x2212)) ? 1 : 0) +
                (signedValue.endsWith('1') ? 2 : 0) + 1);
  };
  static const QRegularExpression branch(
      QStringLiteral("([+\u2212][01]) \u2192 ([+\u2212][01]) \\| ([+\u2212][01])"));
  Byte after[5][2] = {};
  int found = 0;
  for (auto match = branch.globalMatch(tip); match.hasNext(); ++found) {
    const auto m = match.next();
    after[code(m.captured(1))][0] = code(m.captured(2));
    after[code(m.captured(1))][1] = code(m.captured(3));
  }
  ASSERT_EQ(found, 4) << tip.toStdString();
  EXPECT_TRUE(tip.contains(QStringLiteral("flips its sign"))) << tip.toStdString();
  // World w of a CZ run has input state w / 4 and first-Hadamard branch w % 4.
  for (int world = 0; world < 16; ++world) {
    for (int qubit = 0; qubit < 2; ++qubit) {
      const int bit = ((world % 4) >> (1 - qubit)) & 1;
      EXPECT_EQ(after[form.czWorldCodes[world][0][qubit]][bit], form.czWorldCodes[world][1][qubit])
          << "world " << world << " qubit " << qubit;
    }
  }
}

// The marked-state arrows are stacked; the blue one is where the description says.
TEST_F(TaughtRightTest, TheMarkedStateIsReadUpperArrowFirst) {
  for (const Integer marked : {Integer{0}, Integer{1}}) {
    RecordingSurface drawn;
    DrawMarkedState(drawn, marked);
    double blueTop = 1e9;
    for (const DrawOp& op : drawn.Ops()) {
      if (op.kind == DrawOp::Kind::Segment && op.colour == kBlue)
        blueTop = std::min({blueTop, op.y1, op.y2});
    }
    const bool upperIsBlue = blueTop < 500;
    while (form.markedState != marked) form.Command16->click();
    const QString description = form.Picture1->accessibleDescription();
    EXPECT_EQ(description.contains(QStringLiteral("the upper arrow")), upperIsBlue);
    EXPECT_EQ(description.contains(QStringLiteral("the lower arrow")), !upperIsBlue);
    EXPECT_EQ(description.contains(QStringLiteral("on the first qubit")), marked % 2 == 0);
  }
  EXPECT_TRUE(HelpText().contains(
      QStringLiteral("the upper arrow is the first qubit, the lower arrow the second")));
}

// The sums divided by 8 (CZ) or 16 (CX) are amplitudes: their squares add up to 1.
TEST_F(TaughtRightTest, TheHelpsFactorsMakeTheSumsAmplitudes) {
  for (const auto& [circuit, factor] :
       {std::pair{ExportRequest::Circuit::Cz, 8}, std::pair{ExportRequest::Circuit::Cx, 16}}) {
    for (Integer marked = 0; marked < 8; ++marked) {
      const QStringList lines = QString::fromStdString(StateTableText(circuit, marked))
                                    .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
      ASSERT_EQ(lines.size(), 4);
      double total = 0;
      for (const QString& line : lines) {
        QString sum = line.section(QStringLiteral("   "), -1).trimmed();
        sum.remove(QLatin1Char(' '));  // the CZ table writes the marked sum "-  8"
        const double amplitude = sum.toDouble() / factor;
        total += amplitude * amplitude;
        // Every sign of a line is 1 or -1.
        const QStringList signs = line.simplified().split(QLatin1Char(' '));
        for (qsizetype i = 0; i + 2 < signs.size(); ++i) {
          EXPECT_TRUE(signs[i] == QLatin1String("1") || signs[i] == QLatin1String("-1"));
        }
      }
      EXPECT_DOUBLE_EQ(total, 1.0);
    }
  }
  // Every world reaches each end state once: the four end branches of world 5 of a CZ run.
  Run(0, 0);
  std::set<int> ends;
  for (int stage = 5; stage < 9; ++stage) {
    ends.insert(2 * IsOne(form.czWorldCodes[5][stage][0]) + IsOne(form.czWorldCodes[5][stage][1]));
  }
  EXPECT_EQ(ends, (std::set<int>{0, 1, 2, 3}));
  const QString help = HelpText();
  EXPECT_TRUE(help.contains(QStringLiteral("one end branch each"))) << help.toStdString();
  EXPECT_TRUE(
      help.contains(QStringLiteral("8 times that state's amplitude for CZ, and 16 times for CX")));
  EXPECT_TRUE(help.contains(QStringLiteral("one sign (1 or \u22121) per world")));
  // The CZ table's marked line ends as the help quotes it.
  const QString table = QString::fromStdString(StateTableText(ExportRequest::Circuit::Cz, 0));
  const QString markedLine = table.section(QStringLiteral("\r\n"), 0, 0);
  ASSERT_TRUE(markedLine.endsWith(QStringLiteral("-  8")));
  // Told in words, which a screen reader says as written ("-  8" is heard as a dash).
  EXPECT_TRUE(HelpText().contains(
      QStringLiteral("written as a minus sign, two blanks and then the 8, and it means \u22128")));
}

// The CX view's left arrows are the input state, the right ones the first Hadamard's branch.
TEST_F(TaughtRightTest, TheViewIsReadAsTheHelpSays) {
  const Integer view = 6;  // input 01, branch 10
  RecordingSurface drawn;
  ShowCxCircuitView(drawn, view);
  // A shaft's tip is at its top for an up arrow (0), at its bottom for a down arrow (1).
  int left = 0, right = 0;
  for (const DrawOp& op : drawn.Ops()) {
    if (op.kind != DrawOp::Kind::Segment || op.x1 == op.x2) continue;  // barbs only
    const bool down = op.y2 < op.y1;
    const int bit = (op.y1 < 500 ? 2 : 1) * (down ? 1 : 0);
    (op.x1 < 300 ? left : right) |= bit;
  }
  EXPECT_EQ(left, view / 4);
  EXPECT_EQ(right, view % 4);
  EXPECT_TRUE(HelpText().contains(QStringLiteral(
      "on the left the input state, on the right the branch of the first Hadamard")));
}

// Each press of Command16 moves the minus to the other qubit; every second one the state.
TEST_F(TaughtRightTest, TheMarkedStateStepsAsItsTooltipSays) {
  for (int press = 0; press < 8; ++press) {
    const Integer before = form.markedState;
    form.Command16->click();
    EXPECT_NE(form.markedState % 2, before % 2);
    EXPECT_EQ(form.markedState / 2 != before / 2, before % 2 == 1);
  }
  EXPECT_TRUE(form.Command16->toolTip().simplified().contains(
      QStringLiteral("every second press moves on to the next marked basis state")));
  for (int press = 0; press < 3; ++press) form.Command16->click();
  form.Command1->click();
  EXPECT_EQ(form.markedState, 0);
  EXPECT_TRUE(HelpText().contains(
      QStringLiteral("sets the marked state back to 00 with the minus sign on the first qubit")));
}

// Every key the window answers is in the key list, and the help lists every key of the list.
TEST_F(TaughtRightTest, TheKeyListHasEveryShortcutAndTheHelpEveryKey) {
  std::map<QString, int> listed;  // each key and how many lines name it
  for (const KeyUse& use : KeyList()) {
    for (const QString& key : QString::fromLatin1(use.keys).split(QStringLiteral(", "))) {
      ++listed[QKeySequence::fromString(key).toString()];
    }
  }
  std::vector<QKeySequence> shortcuts;
  for (const QAction* action : form.findChildren<QAction*>()) {
    for (const QKeySequence& keys : action->shortcuts()) shortcuts.push_back(keys);
  }
  for (const QShortcut* shortcut : form.findChildren<QShortcut*>()) {
    shortcuts.push_back(shortcut->key());
  }
  ASSERT_GE(shortcuts.size(), 5u);
  for (const QKeySequence& keys : shortcuts) {
    // One line for each shortcut: two lines would tell the reader two things about one key.
    const auto found = listed.find(keys.toString());
    EXPECT_EQ(found != listed.end() ? found->second : 0, 1) << keys.toString().toStdString();
  }
  const QString help = HelpText();
  for (const KeyUse& use : KeyList()) {
    EXPECT_TRUE(help.contains(ShownKeys(use))) << use.keys;
  }
}

}  // namespace
}  // namespace velmora
