// SPDX-License-Identifier: Apache-2.0
// The commands' layer explains the strip and the table in the window's own words: the page in a
// browser shows those texts as its hover explanations.
#include <gtest/gtest.h>

#include "QtApp.h"
#include "app/reading/Explanations.h"
#include "app/shell/Window.h"
#include "form/Explanations.h"

namespace velmora {
namespace {

QString Tip(const std::string& plain) {
  return QString::fromStdString(AsTip(plain));
}

TEST(PageExplanationsTest, EveryPointOfTheStripAndEveryTableLineReadAsTheWindowsTooltips) {
  testing::EnsureApp();
  Window form;
  // CZ and CX, a minus on either qubit, a later view; and before any run.
  const struct {
    bool cx;
    int marked;
    int views;
  } kRuns[] = {{false, -1, 0}, {false, 6, 1}, {true, 3, 7}};
  for (const auto& run : kRuns) {
    if (run.cx != (form.circuitKind == 1)) form.Command1->click();
    for (int i = 0; i < run.marked; ++i) form.Command16->click();
    if (run.marked >= 0) form.Command2->click();
    for (int i = 0; i < run.views; ++i) form.Command15->click();
    int explained = 0;
    const QSize size = form.Picture2->size();
    for (int y = 0; y < size.height(); y += 2) {
      for (int x = 0; x < size.width(); x += 2) {
        const QString window = AsTip(ExplainStripAt(form, QPoint(x, y)));
        const QPoint inside = QPoint(x, y) - form.Picture2->contentsRect().topLeft();
        const QString page = Tip(ExplainStripAt(form.state, (inside.x() + 0.5) * kTwipsPerPixel,
                                                (inside.y() + 0.5) * kTwipsPerPixel));
        ASSERT_EQ(page, window) << "at " << x << "," << y;
        explained += !page.isEmpty();
      }
    }
    EXPECT_EQ(explained > 0, run.marked >= 0);
    // Picture1 and Picture4 tell what they show.
    for (const auto& [box, page] : {std::pair{form.Picture1, ExplainMarkedState(form.state)},
                                    std::pair{form.Picture4, ExplainView(form.state)}}) {
      ASSERT_EQ(Tip(page),
                AsTip(box->accessibleName() + QStringLiteral(": ") + box->accessibleDescription()));
    }
    for (int line = -1; line <= 4; ++line) {
      ASSERT_EQ(Tip(ExplainTableLine(form.state, line)), AsTip(ExplainTableLine(form, line)))
          << "line " << line;
    }
  }
}

}  // namespace
}  // namespace velmora
