// SPDX-License-Identifier: Apache-2.0
// The strip's and the table's tooltips, and the buttons' accessible names in both caption
// languages, checked against the drawing and the tables, not against their wording.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDeadlineTimer>
#include <QHelpEvent>
#include <QInputDevice>
#include <QTextBlock>
#include <QToolTip>
#include <map>
#include <string>
#include <vector>

#include "QtApp.h"
#include "app/reading/Language.h"
#include "app/reading/ReadingAids.h"
#include "app/shell/Window.h"
#include "draw/HitTest.h"

namespace velmora {
namespace {

const bool kInputDevicesOutliveTheApp = (QInputDevice::devices(), true);

QString TipAt(QWidget* widget, QPoint position) {
  QToolTip::hideText();
  for (QDeadlineTimer deadline(3000); QToolTip::isVisible() && !deadline.hasExpired();) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  QHelpEvent help(QEvent::ToolTip, position, widget->mapToGlobal(position));
  QApplication::sendEvent(widget, &help);
  return QToolTip::isVisible() ? QToolTip::text().simplified() : QString();
}

class ReadingTablesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::EnsureApp(); }
  void SetUp() override { ASSERT_TRUE(testing::ShowActive(form)); }
  void TearDown() override { QToolTip::hideText(); }

  // The first pixel of Picture2, scanning across the first world's upper wire, where the strip's
  // hit test finds an arrow of each stage: the strip's own account of where its stages are.
  std::map<int, std::pair<QPoint, ArrowHit>> FirstWorldStages() {
    std::map<int, std::pair<QPoint, ArrowHit>> stages;
    const QPoint corner = form.Picture2->contentsRect().topLeft();
    for (int y = 0; y < 60; ++y) {
      for (int x = 0; x < form.Picture2->contentsRect().width(); ++x) {
        const StripHit hit = HitTestWorldStrip(
            (x + 0.5) * kTwipsPerPixel, (y + 0.5) * kTwipsPerPixel, form.circuitKind,
            form.czViewIndex, form.cxViewIndex, form.czWorldCodes, form.cxWorldCodes);
        const auto* arrow = std::get_if<ArrowHit>(&hit);
        if (arrow != nullptr && arrow->panel == 0 && arrow->qubit == 0) {
          stages.try_emplace(arrow->stage, corner + QPoint(x, y), *arrow);
        }
      }
    }
    return stages;
  }

  Window form;
};

// One point per stage of a CZ and a CX world, every code the same (value 0, plus), so that only
// the stage tells two tooltips apart: every stage is named, no two alike, the controlled gate by
// its circuit, and a stage that both circuits have is named the same in both.
TEST_F(ReadingTablesTest, EachStageOfTheStripHasItsOwnName) {
  using S = StripStage;
  const std::vector<S> czKinds = {S::Input,          S::FirstHadamard, S::FirstNot,
                                  S::ControlledGate, S::SecondNot,     S::EndBranch,
                                  S::EndBranch,      S::EndBranch,     S::EndBranch};
  const std::vector<S> cxKinds = {S::Input,          S::FirstHadamard,
                                  S::FirstNot,       S::SecondQubitHadamard,
                                  S::ControlledGate, S::SecondQubitHadamardAgain,
                                  S::SecondNot,      S::EndBranch,
                                  S::EndBranch,      S::EndBranch,
                                  S::EndBranch};
  std::map<std::pair<S, int>, QString> byKind[2];
  for (int circuit : {0, 1}) {
    SCOPED_TRACE(circuit == 0 ? "CZ" : "CX");
    if (circuit == 1) form.Command1->click();
    form.Command2->click();
    for (auto& world : form.czWorldCodes)
      for (auto& stage : world) stage = {1, 1};
    for (auto& world : form.cxWorldCodes)
      for (auto& stage : world) stage = {1, 1};
    form.state.DrawWorldStrip();

    const std::vector<S>& kinds = circuit == 0 ? czKinds : cxKinds;
    const auto stages = FirstWorldStages();
    ASSERT_EQ(stages.size(), kinds.size()) << "stages found on the first world's upper wire";
    std::map<QString, int> seen;
    for (const auto& [stage, found] : stages) {
      const auto& [point, hit] = found;
      SCOPED_TRACE("stage " + std::to_string(stage));
      ASSERT_LT(static_cast<std::size_t>(stage), kinds.size());
      EXPECT_EQ(hit.stageKind, kinds[static_cast<std::size_t>(stage)]);
      const QString tip = TipAt(form.Picture2, point);
      ASSERT_FALSE(tip.isEmpty());
      EXPECT_TRUE(seen.emplace(tip, stage).second)
          << "named like stage " << seen[tip] << ": " << tip.toStdString();
      const bool controlled = hit.stageKind == S::ControlledGate;
      EXPECT_EQ(tip.contains(QLatin1String("CZ")), controlled && circuit == 0) << tip.toStdString();
      EXPECT_EQ(tip.contains(QLatin1String("CX")), controlled && circuit == 1) << tip.toStdString();
      if (!controlled) byKind[circuit][{hit.stageKind, hit.endState}] = tip;
    }
  }
  for (const auto& [kind, tip] : byKind[0]) {
    EXPECT_EQ(byKind[1][kind], tip) << "stage kind " << static_cast<int>(kind.first);
  }
}

// Every line of the table has its tooltip; below the last line, in the box, there is none.
TEST_F(ReadingTablesTest, OnlyTheTablesLinesHaveTooltips) {
  QWidget* viewport = form.Text5->viewport();
  for (int circuit : {0, 1}) {
    SCOPED_TRACE(circuit == 0 ? "CZ" : "CX");
    if (circuit == 1) form.Command1->click();
    form.Command2->click();
    QRect last;
    std::vector<QString> tips;
    for (int line = 0; line < 4; ++line) {
      QTextCursor cursor(form.Text5->document()->findBlockByNumber(line));
      last = form.Text5->cursorRect(cursor);
      tips.push_back(TipAt(viewport, last.center() + QPoint(20, 0)));
      EXPECT_FALSE(tips.back().isEmpty()) << "line " << line;
    }
    for (int i = 1; i < 4; ++i) EXPECT_NE(tips[i], tips[i - 1]);
    ASSERT_LT(last.bottom() + 2, viewport->height()) << "room below the last line";
    for (int y = last.bottom() + 2; y < viewport->height(); y += 3) {
      EXPECT_EQ(TipAt(viewport, QPoint(last.center().x() + 20, y)), QString()) << "y " << y;
    }
  }
}

// A screen reader reads a button by the caption on it, in either language. An English caption's
// name is that caption alone, and an English reader's description holds no Japanese caption:
// an English voice reads Japanese letters one by one as "Japanese letter".
TEST_F(ReadingTablesTest, ButtonsAreNamedByTheirCaptionInBothLanguages) {
  WindowLanguage& translation = form.Reading().Translation();
  auto name = [](QPushButton* button) {
    return QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name);
  };
  auto description = [](QPushButton* button) {
    return QAccessible::queryAccessibleInterface(button)->text(QAccessible::Description);
  };
  const Language E = Language::English, J = Language::Japanese;
  const LanguageChoice choices[] = {{E, E}, {E, J}, {J, E}, {J, J}, {E, E}, {J, J}};
  for (const LanguageChoice& choice : choices) {
    translation.Apply(choice);
    for (QPushButton* button : {form.Command1, form.Command16, form.Command2, form.Command15}) {
      SCOPED_TRACE(button->objectName().toStdString() +
                   (choice.text == E ? ", text E" : ", text J") +
                   (choice.captions == E ? ", captions E" : ", captions J"));
      const QString japanese = translation.Caption(button, J);
      const QString english = translation.Caption(button, E);
      ASSERT_NE(english, japanese) << "an English caption to switch to";
      EXPECT_EQ(button->text(), choice.captions == E ? english : japanese);
      EXPECT_TRUE(name(button).startsWith(button->text())) << name(button).toStdString();
      if (choice.captions == E) {
        EXPECT_EQ(name(button), english);
      }
      if (choice.text == E) {
        EXPECT_FALSE(description(button).contains(japanese)) << description(button).toStdString();
        EXPECT_FALSE(description(button).isEmpty());
      }
    }
  }
}

}  // namespace
}  // namespace velmora
