// SPDX-License-Identifier: Apache-2.0
// The page says what the window says: its tooltips, composed by the same text layer from the
// window's state, through the translations compiled into the page, read as the window's own
// tooltips through Qt's, in English and in Japanese.
#include <gtest/gtest.h>

#include "QtApp.h"
#include "app/reading/Explanations.h"
#include "app/reading/ReadingAids.h"
#include "app/shell/Window.h"
#include "export/QtTranslation.h"
#include "form/Explanations.h"
#include "text/Catalog.h"
#include "text/Explanations.h"
#include "text/Tip.h"

namespace velmora {
namespace {

QString Tip(const std::string& plain) {
  return QString::fromStdString(AsTip(plain));
}

TEST(PageExplanationsTest, EveryPointOfTheStripAndEveryTableLineReadAsTheWindowsTooltips) {
  testing::EnsureApp();
  for (const Language language : {Language::English, Language::Japanese}) {
    Window form;
    form.Reading().Translation().Apply({language, Language::Japanese});
    const Translator page = TranslatorFor(language);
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
          const QString shown =
              Tip(ExplainStripAt(page, form.state, (inside.x() + 0.5) * kTwipsPerPixel,
                                 (inside.y() + 0.5) * kTwipsPerPixel));
          ASSERT_EQ(shown, window) << "at " << x << "," << y;
          explained += !shown.isEmpty();
        }
      }
      EXPECT_EQ(explained > 0, run.marked >= 0);
      // Picture1 and Picture4 tell what they show.
      for (const auto& [box, shown] :
           {std::pair{form.Picture1, ExplainMarkedState(page, form.state)},
            std::pair{form.Picture4, ExplainView(page, form.state)}}) {
        // The window's tooltip of a picture: its name and description, as Explanations shows them.
        ASSERT_EQ(Tip(shown),
                  Tip(PictureTip(InstalledTranslation(), box->accessibleName().toStdString(),
                                 box->accessibleDescription().toStdString())));
      }
      EXPECT_EQ(QString::fromStdString(DescribeStrip(page, form.state)),
                form.Picture2->accessibleDescription());
      for (int line = -1; line <= 4; ++line) {
        ASSERT_EQ(Tip(ExplainTableLine(page, form.state, line)),
                  AsTip(ExplainTableLine(form, line)))
            << "line " << line;
      }
    }
    form.Reading().Translation().Apply({Language::English, Language::Japanese});
  }
}

}  // namespace
}  // namespace velmora
