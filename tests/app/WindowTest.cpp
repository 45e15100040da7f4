// SPDX-License-Identifier: Apache-2.0
// The window as it opens: controls, geometry, captions, texts, visibility and tab order.
#include <gtest/gtest.h>

#include <QImage>
#include <QKeyEvent>
#include <QResizeEvent>
#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "QtApp.h"
#include "app/FontCheck.h"
#include "app/shell/Window.h"

namespace velmora {
namespace {

// Compares a newly built window with a table of expected controls, then clicks, types and resizes
// to see what changes and what must not. The order of kControls is itself an expectation: the
// focus test walks the chain against it, and the other tests use its names to find the widgets.
// Each fixture test gets its own Window, so a click in one cannot affect another. Positions are in
// twips, 15 to a pixel.
struct ControlRow {
  const char* name;
  // Compared with the meta-object's class name, so the project's own classes carry their
  // namespace.
  const char* kind;
  int left, top, width, height;  // twips
  // Null skips the text check, as for the picture boxes; "" is checked and demands an empty text.
  const char* text;              // caption or text right after the window is loaded
  bool visible;
  bool enabled;
};

// In tab order.
const ControlRow kControls[] = {
    {"Text1", "QLineEdit", 15000, 5280, 615, 270, "Text1", false, true},
    {"Text2", "QLineEdit", 15000, 5640, 615, 270, "Text2", false, true},
    {"Text3", "QLineEdit", 15000, 6000, 615, 270, "Text3", false, true},
    {"Text4", "QLineEdit", 15000, 6360, 615, 270, "Text4", false, true},
    {"Picture2", "velmora::PictureBox", 120, 1440, 9135, 6975, nullptr, true, true},
    {"Command9", "QPushButton", 15720, 5280, 615, 255, "test", false, true},
    {"Command16", "QPushButton", 10200, 2040, 2415, 375, "マイナスにするビットを選択", true, true},
    {"Picture1", "velmora::PictureBox", 9360, 2040, 495, 1095, nullptr, true, true},
    {"Text5", "velmora::MultiLineTextBox", 120, 120, 18975, 1095, "", true, true},
    {"Command1", "QPushButton", 10200, 1440, 2415, 375, "CZ回路 か CX回路 を選択", true, true},
    {"Picture4", "velmora::PictureBox", 9360, 3360, 735, 1215, nullptr, true, true},
    {"Command15", "QPushButton", 10200, 3360, 2295, 495, "表示する回路を選択", true, false},
    {"Text7", "QLineEdit", 15000, 6720, 615, 270, "Text7", false, true},
    {"Command2", "QPushButton", 10200, 2520, 855, 375, "実行", true, true},
    {"Text6", "QLineEdit", 9360, 1440, 615, 375, "CZ", true, false},
};

// A widget of another kind gives a null string.
QString TextOf(QWidget* w) {
  if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
  if (auto* button = qobject_cast<QPushButton*>(w)) return button->text();
  if (auto* box = qobject_cast<MultiLineTextBox*>(w)) return QString::fromStdString(box->Text());
  return {};
}

class WindowTest : public ::testing::Test {
 protected:
  // Runs before the first fixture is built: form is a widget, and Qt needs its application object
  // before any widget.
  static void SetUpTestSuite() { testing::EnsureApp(); }
  QWidget* Control(const char* name) {
    return form.findChild<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
  }
  Window form;
};

TEST_F(WindowTest, FramesTheClientAreaWithTheCaption) {
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Velmora Ver1.0"));
  EXPECT_EQ(form.size(), QSize(19350 / 15, 8760 / 15));
  EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "the layout is static";
  // value(0) gives an invalid size when the icon has none, so the comparison fails instead of
  // reading past the list.
  const QSize iconSize = form.windowIcon().availableSizes().value(0);
  EXPECT_EQ(iconSize, QSize(32, 32));
}

TEST_F(WindowTest, HoldsTheFifteenControlsAsLoaded) {
  // The count catches an extra control, which the loop over the table would not notice.
  EXPECT_EQ(form.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), 15);
  for (const ControlRow& row : kControls) {
    SCOPED_TRACE(row.name);
    QWidget* w = Control(row.name);
    ASSERT_NE(w, nullptr);
    EXPECT_STREQ(w->metaObject()->className(), row.kind);
    // Command16, for example, is expected at 10200 / 15 = 680, 2040 / 15 = 136, and 161 by 25
    // pixels large.
    EXPECT_EQ(w->geometry(), QRect(row.left / 15, row.top / 15, row.width / 15, row.height / 15));
    if (row.text != nullptr) {
      EXPECT_EQ(TextOf(w), QString::fromUtf8(row.text));
    }
    // The form is never shown here, so isVisible() would be false for every control; isHidden()
    // tells the control's own setting.
    EXPECT_EQ(!w->isHidden(), row.visible);
    EXPECT_EQ(w->isEnabled(), row.enabled);
    if (!row.visible) {
      EXPECT_EQ(w->focusPolicy(), Qt::NoFocus) << "hidden controls never focus";
    }
  }
}

TEST_F(WindowTest, FocusChainFollowsTheTabOrder) {
  std::vector<QString> order;
  QWidget* w = Control("Text1");
  // The focus chain is a ring that also passes through the form and widgets nested in the
  // controls. The filter keeps named direct children, and the cap of 200 steps ends the walk if
  // fewer than fifteen turn up.
  for (int steps = 0; steps < 200 && order.size() < std::size(kControls); ++steps) {
    if (w->parentWidget() == &form && !w->objectName().isEmpty()) order.push_back(w->objectName());
    w = w->nextInFocusChain();
  }
  ASSERT_EQ(order.size(), std::size(kControls));
  for (std::size_t i = 0; i < order.size(); ++i) {
    EXPECT_EQ(order[i], QString::fromLatin1(kControls[i].name)) << "tab index " << i;
  }
}

TEST_F(WindowTest, StartsReadyWithMarkedStateZeroAndTheCzCircuit) {
  EXPECT_EQ(form.markedState, 0);
  EXPECT_EQ(form.circuitKind, 0);
  EXPECT_EQ(form.canvas, form.Picture1);
  EXPECT_TRUE(form.Picture2->Display().IsBlank());
  EXPECT_TRUE(form.Picture4->Display().IsBlank());
  EXPECT_FALSE(form.Picture1->Display().IsBlank());
  EXPECT_EQ(form.Picture2->Background(), QColor(255, 255, 255));
}

// The darkest colour in a picture: the text's, where there is text.
QColor Darkest(const QImage& image) {
  // Starting from white means an image with nothing darker, or no pixels at all, gives white.
  QColor darkest = Qt::white;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.lightness() < darkest.lightness()) darkest = c;
    }
  }
  return darkest;
}

// The user reads the table and the circuit kind but cannot change them; both show in the normal
// text colour on the normal text background, not greyed.
TEST_F(WindowTest, DisplaysShowTheirTextInTheNormalColoursAndCannotBeChanged) {
  form.show();  // the table box settles its scroll bar once shown
  form.Command1->click();
  form.Command2->click();
  const QPalette normal = QApplication::palette();
  for (QWidget* display : {static_cast<QWidget*>(form.Text5), static_cast<QWidget*>(form.Text6)}) {
    SCOPED_TRACE(display->objectName().toStdString());
    // The Active group is named because Text6 is disabled: its text has to match the normal
    // colours, not the disabled ones.
    const QColor base = normal.color(QPalette::Active, QPalette::Base);
    const QColor text = normal.color(QPalette::Active, QPalette::Text);
    ASSERT_NE(base, text);
    // Inside the frame, right of every line: only background.
    const QImage image = display->grab().toImage();
    EXPECT_EQ(image.pixelColor(image.width() - 6, image.height() / 2), base);
    EXPECT_EQ(image.pixelColor(image.width() - 6, 4), base);
    const QColor darkest = Darkest(image);
    // Smoothed glyph edges may leave no pixel in the exact text colour, so a lightness difference
    // of up to 8 passes.
    EXPECT_LE(std::abs(darkest.lightness() - text.lightness()), 8)
        << qPrintable(darkest.name()) << " for " << qPrintable(text.name());
  }
  EXPECT_FALSE(form.Text6->isEnabled());

  // Both the stored text and the displayed text are kept, since a key could alter one without the
  // other.
  const std::string table = form.Text5->Text();
  const QString shown = form.Text5->toPlainText();
  for (const auto& [key, typed] :
       {std::pair{Qt::Key_X, "x"}, std::pair{Qt::Key_Backspace, ""}, std::pair{Qt::Key_Delete, ""},
        std::pair{Qt::Key_Return, "\r"}}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString::fromLatin1(typed));
    // Sent straight to the box, so the test does not depend on which widget has the focus.
    QCoreApplication::sendEvent(form.Text5, &press);
  }
  EXPECT_EQ(form.Text5->Text(), table);
  EXPECT_EQ(form.Text5->toPlainText(), shown);
  EXPECT_EQ(form.Text5->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(WindowTest, AResizeMovesNoControl) {
  std::vector<QRect> before;
  for (const ControlRow& row : kControls) before.push_back(Control(row.name)->geometry());
  // Two attempts: first an event that claims 1600 by 900 while the window keeps its size, then a
  // real request, which the equal minimum and maximum sizes hold at 1290 by 584. Neither may move
  // a control.
  QResizeEvent resize(QSize(1600, 900), form.size());
  QCoreApplication::sendEvent(&form, &resize);
  form.resize(1600, 900);
  for (std::size_t i = 0; i < std::size(kControls); ++i) {
    EXPECT_EQ(Control(kControls[i].name)->geometry(), before[i]) << kControls[i].name;
  }
  EXPECT_EQ(form.size(), QSize(1290, 584));
}

// Outside the fixture, so it starts the application itself before asking for fonts.
TEST(FontTest, AnInstalledFontCoversTheJapaneseCaptions) {
  testing::EnsureApp();
  EXPECT_FALSE(FontFamilyCovering(AllCaptions()).isEmpty())
      << "no font with the captions' glyphs; install fonts-noto-cjk";
}

}  // namespace
}  // namespace velmora
