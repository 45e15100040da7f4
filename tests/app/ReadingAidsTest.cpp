// SPDX-License-Identifier: Apache-2.0
// Explanations on hover, the help page, the English captions and the window's own keys and menu.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDeadlineTimer>
#include <QHelpEvent>
#include <QInputDevice>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolTip>
#include <utility>
#include <vector>

#include "QtApp.h"
#include "Version.h"
#include "app/CommandLine.h"
#include "app/access/Announcer.h"
#include "app/reading/Explanations.h"
#include "app/reading/Language.h"
#include "app/reading/ReadingAids.h"
#include "app/shell/Window.h"
#include "text/HelpPage.h"

namespace velmora {
namespace {

// Showing a window and typing make Qt create its default input devices as children of the
// test program's QApplication; their registry is made first so that it outlives them.
const bool kInputDevicesOutliveTheApp = (QInputDevice::devices(), true);

// The tooltip on show, its lines joined by blanks; empty when none is shown.
QString ShownTip() {
  // Wrapping does not matter to callers: simplified() turns every run of whitespace, line breaks
  // included, into one blank, so expected texts are written as one line.
  return QToolTip::isVisible() ? QToolTip::text().simplified() : QString();
}

// A tooltip request at a point of a widget, as the window system sends it when the pointer rests.
QString TipAt(QWidget* widget, QPoint position) {
  // A tooltip hides after a short delay; the next request must not see the last one.
  QToolTip::hideText();
  // Hiding needs the event loop to run, so events are handled here until the tip is gone; the 3
  // second limit keeps a tip that stays from hanging the test.
  for (QDeadlineTimer deadline(3000); QToolTip::isVisible() && !deadline.hasExpired();) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  // The event carries the point twice, in the widget's coordinates and in the screen's. sendEvent
  // delivers it before returning, so ShownTip can be read straight after.
  QHelpEvent help(QEvent::ToolTip, position, widget->mapToGlobal(position));
  QApplication::sendEvent(widget, &help);
  return ShownTip();
}

// The pixel of Picture2 where a twip point of the strip is drawn.
QPoint StripPixel(const Window& form, double x, double y) {
  // The zoom is read at the time of the call, so a point must be computed after SetZoom, not
  // before. The casts cut off fractions, which can move the point by up to a pixel: choose twip
  // points well inside an arrow or gate, not on its edge.
  const double zoom = form.Picture2->Zoom();
  return form.Picture2->contentsRect().topLeft() +
         QPoint(static_cast<int>(x * zoom / kTwipsPerPixel),
                static_cast<int>(y * zoom / kTwipsPerPixel));
}

// The middle of line `line` of Text5, in its viewport.
QPoint TableLinePoint(const Window& form, int line) {
  // Each table line is a text block of its own, counted from 0.
  QTextCursor cursor(form.Text5->document()->findBlockByNumber(line));
  // cursorRect gives the thin caret at the start of the line, so 20 pixels are added to get over
  // the text. The result is in viewport coordinates: send the request to Text5's viewport, not to
  // Text5.
  return form.Text5->cursorRect(cursor).center() + QPoint(20, 0);
}

// GoogleTest builds a new fixture for each test, so each one starts with its own window and no run
// made in it. The application and its tooltip are shared between the tests.
class ReadingAidsTest : public ::testing::Test {
 protected:
  // Runs before the first fixture is constructed. That order is needed because form is a widget,
  // and a widget cannot be made without a QApplication.
  static void SetUpTestSuite() { testing::EnsureApp(); }

  // A fatal failure here skips the test body, so no test types into a window that never became
  // active.
  void SetUp() override { ASSERT_TRUE(testing::ShowActive(form)); }
  // The tooltip belongs to the application, not to the window, and would otherwise still be up
  // when the next test starts.
  void TearDown() override { QToolTip::hideText(); }

  ReadingAids& Aids() { return form.Reading(); }

  Window form;
};

// At a zoom the pointer is over the same arrow or gate as at 100 %, and gets its tip.
TEST_F(ReadingAidsTest, StripTipsFollowTheZoom) {
  // The arrows and gates have tips only once a run is on display.
  form.Command2->click();
  // The run is not repeated between zooms: the same twip points must find the same things after
  // each SetZoom alone.
  for (const int zoom : {75, 200, 300}) {
    SCOPED_TRACE(std::to_string(zoom) + " %");
    form.SetZoom(zoom);
    EXPECT_TRUE(TipAt(form.Picture2, StripPixel(form, 6363, 1333))
                    .startsWith(QStringLiteral("World 1, input 00, after the last Hadamard, end "
                                               "state 11: Second qubit: a down arrow")))
        << ShownTip().toStdString();
    // Panels repeat every 1700 twips downwards, so this is the CZ gate of the second panel.
    EXPECT_TRUE(TipAt(form.Picture2, StripPixel(form, 2832, 1166 + 1700))
                    .startsWith(QStringLiteral("CZ, controlled-Z")))
        << ShownTip().toStdString();
    EXPECT_EQ(TipAt(form.Picture2, StripPixel(form, 3000, 1800)), QString()) << "between panels";
  }
}

TEST_F(ReadingAidsTest, StripArrowsAndGatesAreNamedAfterARunAndNothingBefore) {
  // Before a run: no arrows, no circuit, no tooltip anywhere on the strip.
  for (const QPoint p : {StripPixel(form, 3364, 333), StripPixel(form, 832, 500)}) {
    EXPECT_EQ(TipAt(form.Picture2, p), QString());
  }

  // One window goes through the whole sequence, and the later steps depend on it: CZ run, switch
  // to CX, CX run, then paging to another view.
  form.Command2->click();  // CZ, marked state 00
  // A point in twips and the start of the tip expected there; what the tip says after that is left
  // open.
  struct Case {
    double x, y;
    const char* text;
  };
  // x picks the stage and y the qubit and world: 333 is the first qubit's wire and 1333 the
  // second's. So 1333 + 1700 = 3033 is the second qubit's wire in world 2.
  const Case cz[] = {
      {3364, 333,
       "World 1, input 00, after CZ: First qubit: a down arrow, value 1, bold and blue: a "
       "minus sign."},
      {3364, 1333 + 1700,
       "World 2, input 00, after CZ: Second qubit: an up arrow, value 0, plain and "
       "black: a plus sign."},
      {500, 333,
       "World 1, input 00, at the input (after the oracle): First qubit: an up arrow, "
       "value 0, bold and blue: a minus sign."},
      {6363, 1333,
       "World 1, input 00, after the last Hadamard, end state 11: Second qubit: a down "
       "arrow, value 1, bold and blue: a minus sign."},
      {2832, 1166, "CZ, controlled-Z"},
      {832, 500, "H (Hadamard) on the first qubit"},
  };
  for (const Case& c : cz) {
    SCOPED_TRACE(c.text);
    EXPECT_TRUE(
        TipAt(form.Picture2, StripPixel(form, c.x, c.y)).startsWith(QString::fromUtf8(c.text)))
        << ShownTip().toStdString();
  }
  EXPECT_EQ(TipAt(form.Picture2, StripPixel(form, 3000, 1800)), QString()) << "between panels";
  // An unfilled Qt placeholder such as %1 in a gate's tip would show up as a percent sign.
  for (const QPoint p :
       {StripPixel(form, 832, 500), StripPixel(form, 1832, 1166), StripPixel(form, 2832, 500)}) {
    EXPECT_FALSE(TipAt(form.Picture2, p).contains(QLatin1Char('%'))) << ShownTip().toStdString();
  }

  // Switching the circuit discards the run, so the point asked next has no tip until Command2 is
  // clicked again; then the same point is the first row of the cx table.
  form.Command1->click();  // CX: the strip is empty again
  EXPECT_EQ(TipAt(form.Picture2, StripPixel(form, 4364, 333)), QString());
  form.Command2->click();
  // CX has one stage more before its gate, the H on the second qubit, so what follows lies 1000
  // twips further right: the gate moves from 2832 to 3832 and the arrow after it from 3364 to
  // 4364.
  const Case cx[] = {
      {4364, 333,
       "World 1, input 00, after CX: First qubit: a down arrow, value 1, bold and blue: a "
       "minus sign."},
      {3364, 1333,
       "World 1, input 00, after H on the second qubit: Second qubit: an up arrow, value "
       "0, plain and black: a plus sign."},
      {3832, 1166, "CX, controlled-NOT"},
  };
  for (const Case& c : cx) {
    SCOPED_TRACE(c.text);
    EXPECT_TRUE(
        TipAt(form.Picture2, StripPixel(form, c.x, c.y)).startsWith(QString::fromUtf8(c.text)))
        << ShownTip().toStdString();
  }
  // Views count from 0 and show four worlds each, so view 5 starts at world 5 * 4 + 1 = 21. The
  // point two panels down, 2 * 1700, is in the third, world 23.
  for (int i = 0; i < 5; ++i) form.Command15->click();  // view 5: input 01, worlds 21 to 24
  EXPECT_TRUE(TipAt(form.Picture2, StripPixel(form, 500, 333 + 2 * 1700))
                  .startsWith(QStringLiteral("World 23, input 01, at the input")))
      << ShownTip().toStdString();
}

TEST_F(ReadingAidsTest, EachTableLineGivesItsSumAmplitudeAndProbability) {
  QWidget* viewport = form.Text5->viewport();
  EXPECT_EQ(TipAt(viewport, TableLinePoint(form, 0)), QString()) << "no run on display";

  // These clicks set the CZ run only: the CX run further down still has 00 marked.
  for (int marked = 0; marked < 4; ++marked) form.Command16->click();  // marked state 4: 10
  form.Command2->click();
  // The amplitude is the sum times the weight of one path, and the probability is its square: for
  // CZ, -8 makes -1, so a path weighs 1/8, and the probability is 1. The texts use the minus sign
  // U+2212; a plain hyphen would not match.
  const QString cz[] = {
      QStringLiteral("End state 00: sum 0, amplitude 0, probability 0"),
      QStringLiteral("End state 01: sum 0, amplitude 0, probability 0"),
      QStringLiteral("End state 10: sum \u22128, amplitude \u22121, probability 1"),
      QStringLiteral("End state 11: sum 0, amplitude 0, probability 0"),
  };
  for (int line = 0; line < 4; ++line) {
    SCOPED_TRACE(line);
    EXPECT_TRUE(TipAt(viewport, TableLinePoint(form, line)).startsWith(cz[line]))
        << ShownTip().toStdString();
  }
  // The check is made only if the point is still inside the viewport; a box that ends right after
  // the last line has no such place.
  const QPoint belowTheText = TableLinePoint(form, 3) + QPoint(0, 30);
  if (belowTheText.y() < viewport->height()) {
    EXPECT_EQ(TipAt(viewport, belowTheText), QString());
  }

  form.Command1->click();  // CX, marked state 00
  form.Command2->click();
  // With CX a path weighs 1/16, so the sum of -16 gives amplitude -1 and probability 1.
  EXPECT_TRUE(TipAt(viewport, TableLinePoint(form, 0))
                  .startsWith(QStringLiteral("End state 00: sum \u221216, amplitude \u22121, "
                                             "probability 1")))
      << ShownTip().toStdString();
  EXPECT_TRUE(TipAt(viewport, TableLinePoint(form, 1))
                  .startsWith(QStringLiteral("End state 01: sum 0, amplitude 0, probability 0")))
      << ShownTip().toStdString();
  // And the paths that make the amplitude, the ledger's end row, in both languages (the tip
  // breaks its lines at blanks and between Japanese characters).
  const auto unbroken = [](QString text) { return text.remove(QRegularExpression("\\s")); };
  // The 256 paths divide evenly among the four end states, hence 64 in each row, also where the
  // signs cancel to 0.
  const struct {
    Language language;
    int line;
    const char* paths;
  } cases[] = {
      {Language::English, 0,
       "64 of the 256 paths at the end make this amplitude: their signs sum to \u221216, and "
       "each path weighs 1/16."},
      {Language::English, 1,
       "64 of the 256 paths at the end make this amplitude: their signs "
       "sum to 0, and each path weighs 1/16."},
      {Language::Japanese, 0,
       "この振幅をつくるのは、終わりの経路 256 本のうちの 64 本です。その符号の和は "
       "\u221216、経路 1 本の重みは 1/16 です。"},
  };
  // The run stays as it is while the language changes; only the next tip request must come out in
  // the new one.
  for (const auto& c : cases) {
    Aids().Translation().Apply({c.language, c.language});
    // All whitespace is removed from both sides, since a Japanese line may break between two
    // characters, where the expected text has no blank. The sentence comes after the sum and
    // amplitude, so it is searched for anywhere in the tip.
    EXPECT_TRUE(unbroken(TipAt(viewport, TableLinePoint(form, c.line)))
                    .contains(unbroken(QString::fromUtf8(c.paths))))
        << ShownTip().toStdString();
  }
}

TEST_F(ReadingAidsTest, PicturesOneAndFourShowTheirDescriptions) {
  form.Command2->click();
  for (PictureBox* box : {form.Picture1, form.Picture4}) {
    SCOPED_TRACE(box->objectName().toStdString());
    const QString tip = TipAt(box, box->rect().center());
    EXPECT_TRUE(tip.contains(box->accessibleDescription().simplified())) << tip.toStdString();
    // Makes sure that the comparison above was made with a description of the run and not with the
    // text for an empty picture.
    EXPECT_NE(box->accessibleDescription(), QStringLiteral("Empty."));
  }
}

TEST_F(ReadingAidsTest, TooltipsWrapAtAReadableWidth) {
  form.Command2->click();
  // The first tip is taken before any language is applied, so the window's starting state is
  // covered too.
  std::vector<QString> tips = {AsTip(ExplainStripAt(form, StripPixel(form, 832, 500)))};
  for (const LanguageChoice choice : {LanguageChoice{Language::English, Language::Japanese},
                                      LanguageChoice{Language::English, Language::English},
                                      LanguageChoice{Language::Japanese, Language::Japanese}}) {
    // The first language of a choice is that of the explanations, the second that of the captions.
    // The tips are collected inside the loop because the next Apply replaces them.
    Aids().Translation().Apply(choice);
    for (QPushButton* b : {form.Command1, form.Command16, form.Command15, form.Command2}) {
      tips.push_back(b->toolTip());
    }
    tips.push_back(AsTip(ExplainStripAt(form, StripPixel(form, 3364, 333))));
    tips.push_back(AsTip(ExplainStripAt(form, StripPixel(form, 832, 500))));
  }
  // These are the texts with their line breaks still in them; TipAt would join the lines and leave
  // nothing to measure.
  for (const QString& tip : tips) {
    ASSERT_FALSE(tip.isEmpty());
    // A full-width character is as wide as two letters.
    for (const QString& line : tip.split(QLatin1Char('\n'))) {
      qsizetype width = 0;
      // Characters from U+3000 on, such as kana and kanji, count as two columns, so a line may
      // hold 72 Latin letters or 36 Japanese characters.
      for (const QChar c : line) width += c.unicode() >= 0x3000 ? 2 : 1;
      EXPECT_LE(width, 72) << line.toStdString();
    }
  }
  Aids().Translation().Apply({Language::English, Language::Japanese});
  // The limit of 72 counts characters; this one measures the first line of a real tip in pixels,
  // in the font tooltips are drawn with.
  EXPECT_LE(QFontMetrics(QToolTip::font())
                .horizontalAdvance(form.Command1->toolTip().split(QLatin1Char('\n')).first()),
            600);
}

// A plain TEST without the fixture: parsing works on a list of strings and needs no window.
TEST(LanguageOption, TheCommandLineChoosesTheCaptionsOrSaysWhatIsWrong) {
  // The first argument is the program's name. No language option and a refused one both leave the
  // language empty, so only the action tells them apart. Qt's own -platform option must pass
  // without being refused.
  const struct {
    QStringList arguments;
    bool refused;
    const char* language;
  } cases[] = {
      {{"velmora"}, false, ""},
      {{"velmora", "--language", "en"}, false, "en"},
      {{"velmora", "--language=en"}, false, "en"},
      {{"velmora", "--language", "ja"}, false, "ja"},
      {{"velmora", "--language=ja", "-platform", "offscreen"}, false, "ja"},
      {{"velmora", "--language"}, true, ""},
      {{"velmora", "--language", "fr"}, true, ""},
      {{"velmora", "--language="}, true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
    const CommandLine line = ParseCommandLine(c.arguments);
    EXPECT_EQ(line.action == CommandLine::Action::Refuse, c.refused) << line.problem.toStdString();
    EXPECT_EQ(line.language, QLatin1String(c.language));
  }
  // The message must quote the value that was refused.
  EXPECT_TRUE(ParseCommandLine({"velmora", "--language", "fr"}).problem.contains("'fr'"));
  EXPECT_TRUE(HelpText().contains("--language"));
}

// Both caption lists are in the order of Captioned(): index i means the same button in all three,
// so change them together.
const char* const kJapanese[] = {"CZ回路 か CX回路 を選択", "マイナスにするビットを選択",
                                 "表示する回路を選択", "実行"};
const char* const kEnglish[] = {"Select CZ or CX circuit", "Select bit to negate",
                                "Select circuit to show", "Execute"};

std::vector<QPushButton*> Captioned(const Window& form) {
  return {form.Command1, form.Command16, form.Command15, form.Command2};
}

TEST_F(ReadingAidsTest, EnglishCaptionsComeFromTheTranslationAndGiveTheJapaneseInTheirTipsAlone) {
  // Applying a language changes the texts of these buttons, not the buttons themselves, so the
  // pointers serve for the whole test.
  const auto buttons = Captioned(form);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    EXPECT_EQ(buttons[i]->text(), QString::fromUtf8(kJapanese[i])) << "Japanese by default";
    EXPECT_FALSE(buttons[i]->toolTip().contains(QString::fromUtf8(kJapanese[i])));
  }
  Aids().Translation().Apply({Language::English, Language::English});
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    SCOPED_TRACE(kEnglish[i]);
    EXPECT_EQ(buttons[i]->text(), QString::fromUtf8(kEnglish[i]));
    EXPECT_TRUE(buttons[i]->toolTip().contains(QString::fromUtf8(kJapanese[i])));
    // A screen reader speaks the accessible name, so the Japanese caption may be in the tooltip
    // but not here.
    EXPECT_FALSE(buttons[i]->accessibleName().contains(QString::fromUtf8(kJapanese[i])));
  }
  // Switching back must restore the Japanese captions, even though the explanations stay English.
  Aids().Translation().Apply({Language::English, Language::Japanese});
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    EXPECT_EQ(buttons[i]->text(), QString::fromUtf8(kJapanese[i]));
  }
}

TEST_F(ReadingAidsTest, EveryEnglishCaptionFitsItsButton) {
  Aids().Translation().Apply({Language::English, Language::English});
  for (QPushButton* button : Captioned(form)) {
    SCOPED_TRACE(button->text().toStdString());
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    // The style tells how much room it leaves for the label inside the button's frame and margins,
    // so the result depends on the style set in EnsureApp.
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), contents.width());
  }
}

// The width the help page gives a picture, in logical pixels.
double ShownWidth(const HelpDialog& help, const char* name) {
  // In a QTextDocument a picture is a fragment whose character format is an image format, so every
  // fragment of each block is looked at. The first picture of that name decides; the result is 0
  // if there is none.
  for (QTextBlock block = help.Page()->document()->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      if (format.isImageFormat() && format.toImageFormat().name() == QLatin1String(name)) {
        return format.toImageFormat().width();
      }
    }
  }
  return 0;
}

TEST_F(ReadingAidsTest, F1OpensTheHelpWithItsPicturesAndEscapeClosesIt) {
  QTest::keyClick(&form, Qt::Key_F1);
  HelpDialog* help = Aids().Help();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  const QString text = help->Page()->toPlainText();
  for (const char* part : {"A world", "Reading an arrow", "The stages of a CZ panel",
                           "The stages of a CX panel", "The table", "Steps"}) {
    EXPECT_TRUE(text.contains(QLatin1String(part))) << part;
  }
  // The arrows picture is drawn by the glyph code: black and blue strokes on white.
  const QImage arrows = help->Page()
                            ->document()
                            ->resource(QTextDocument::ImageResource, QUrl("velmora:arrows"))
                            .value<QImage>();
  ASSERT_FALSE(arrows.isNull());
  int blue = 0, black = 0;
  for (int y = 0; y < arrows.height(); ++y) {
    for (int x = 0; x < arrows.width(); ++x) {
      const QRgb p = arrows.pixel(x, y);
      // Each comparison adds 0 or 1. The bounds leave room for smoothed edges: (20, 20, 200)
      // counts as blue and (20, 20, 20) as black, while pale mixtures with the white ground count
      // as neither.
      blue += qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) > 150;
      black += qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) < 60;
    }
  }
  EXPECT_GT(blue, 20);
  EXPECT_GT(black, 10);

  // At a zoom the help opens again with its pictures drawn larger by it, not scaled up.
  form.SetZoom(200);
  QTest::keyClick(&form, Qt::Key_F1);
  // Help() is asked again, so the test does not rely on the first dialog still being the one in
  // use.
  help = Aids().Help();
  ASSERT_NE(help, nullptr);
  const QImage zoomed = help->Page()
                            ->document()
                            ->resource(QTextDocument::ImageResource, QUrl("velmora:arrows"))
                            .value<QImage>();
  // Twice the pixels at an unchanged device pixel ratio means a picture really drawn at 200 %; a
  // raised ratio would only make it sharper at the old size.
  EXPECT_EQ(zoomed.size(), arrows.size() * 2);
  EXPECT_EQ(zoomed.devicePixelRatio(), arrows.devicePixelRatio());
  EXPECT_DOUBLE_EQ(help->Page()->font().pointSizeF(), 2 * QApplication::font().pointSizeF())
      << "the text grows with the pictures";
  // And shown at that size: one image pixel to a device pixel.
  EXPECT_DOUBLE_EQ(ShownWidth(*help, "velmora:arrows"), zoomed.width() / zoomed.devicePixelRatio());

  // The About box, from the help: version and licence, closed with Escape.
  QPushButton* aboutButton = nullptr;
  // The button is found by its visible text, so this depends on the language the help is shown in.
  for (QPushButton* b : help->findChildren<QPushButton*>()) {
    if (b->text().contains(QLatin1String("About"))) aboutButton = b;
  }
  ASSERT_NE(aboutButton, nullptr);
  aboutButton->click();
  // click() has to return while the box is open, or these lines would not be reached until it was
  // closed. The QPointer turns null if closing deletes the box.
  QPointer<QMessageBox> about = help->findChild<QMessageBox*>(QStringLiteral("About"));
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(about->isVisible());
  EXPECT_TRUE(about->text().contains(QLatin1String(kVersion)));
  EXPECT_TRUE(about->informativeText().contains(QLatin1String("Apache License, Version 2.0")));
  QTest::keyClick(about, Qt::Key_Escape);
  // Either outcome counts as closed: the box deleted or merely hidden.
  EXPECT_TRUE(about.isNull() || !about->isVisible());

  // The key goes to the text browser inside the dialog, where the focus is while reading, and must
  // still close the dialog.
  QTest::keyClick(help->Page(), Qt::Key_Escape);
  EXPECT_FALSE(help->isVisible());
}

// H and Shift+H go from heading to heading of the help, round its ends, and say each; other
// keys and lines stay as they are.
TEST_F(ReadingAidsTest, HAndShiftHGoFromHeadingToHeadingAndSayIt) {
  // The headings expected below are read from HelpTemplate(), so the page must be shown in the
  // same language.
  Aids().Translation().Apply({Language::English, Language::English});
  QStringList headings;
  const QString page =
      QString::fromUtf8(HelpTemplate().data(), static_cast<qsizetype>(HelpTemplate().size()));
  // Matches headings of plain text only: one with a tag inside would be left out of the list, and
  // one with an HTML entity would differ from the text on the page.
  const QRegularExpression heading(QStringLiteral("<h[1-6]>([^<]*)</h[1-6]>"));
  for (auto match = heading.globalMatch(page); match.hasNext();) {
    headings << match.next().captured(1);
  }
  ASSERT_GT(headings.size(), 5);
  QTest::keyClick(&form, Qt::Key_F1);
  QTextBrowser* text = Aids().Help()->Page();
  EXPECT_EQ(text->textCursor().block().text(), headings[0]);
  // Checks one landing in full: the right heading, the cursor at its start, and the announcement
  // made for it.
  auto expectOn = [&](const QString& title) {
    EXPECT_EQ(text->textCursor().block().text(), title);
    EXPECT_EQ(text->textCursor().positionInBlock(), 0);
    EXPECT_EQ(form.Announcements().Last(), title + QStringLiteral(", heading."));
  };
  // The cursor starts on heading 0, so press n lands on heading n, and the last press wraps round:
  // with 6 headings, press 6 gives 6 % 6 = 0.
  for (qsizetype n = 1; n <= headings.size(); ++n) {
    QTest::keyClick(text, Qt::Key_H);
    expectOn(headings[n % headings.size()]);
  }
  // Going back from the first heading wraps round to the last.
  QTest::keyClick(text, Qt::Key_H, Qt::ShiftModifier);
  expectOn(headings.last());
  // From inside a section, back to its own heading.
  text->moveCursor(QTextCursor::Down);
  text->moveCursor(QTextCursor::Down);
  // The cursor is now two lines below the last heading, so going back must stop at that heading
  // and not at the one before it.
  QTest::keyClick(text, Qt::Key_H, Qt::ShiftModifier);
  expectOn(headings.last());
  Aids().Help()->close();
}

TEST_F(ReadingAidsTest, TheBackgroundMenuOpensOnTheBackgroundOnly) {
  // Depends on the menu opening without an event loop of its own: sendEvent has to return while it
  // is up. Whatever popup is found gets closed, so the next request starts with none.
  auto request = [this](QWidget* target, QPoint position) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, position, target->mapToGlobal(position));
    QApplication::sendEvent(target, &event);
    QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    const bool shown = menu != nullptr && menu->objectName() == QLatin1String("BackgroundMenu");
    if (menu != nullptr) menu->close();
    return shown;
  };
  EXPECT_TRUE(request(&form, QPoint(1000, 500)));
  // Qt passes a context menu event that a child ignores on to its parent, so the window may
  // receive these two as well and must still not open its menu.
  EXPECT_FALSE(request(form.Command2, form.Command2->rect().center()));
  EXPECT_FALSE(request(form.Picture2, QPoint(100, 100)));
}

TEST_F(ReadingAidsTest, TheMenuKeysOnAButtonOpenTheWindowsMenu) {
  for (auto [key, modifiers] : {std::pair{Qt::Key_Menu, Qt::KeyboardModifiers()},
                                std::pair{Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier)}}) {
    // A key sent to the window goes to the widget with the focus, so the button has to have it
    // first.
    form.Command1->setFocus(Qt::TabFocusReason);
    // Sent to the native window handle instead of the button, so that the key takes Qt's usual way
    // from the window to the focused widget.
    QTest::keyClick(form.windowHandle(), key, modifiers);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << key;
    EXPECT_EQ(menu->objectName(), QLatin1String("BackgroundMenu"));
    // An open popup would take the next round's key.
    menu->close();
  }
}

TEST_F(ReadingAidsTest, CtrlQClosesTheWindow) {
  QTest::keyClick(&form, Qt::Key_Q, Qt::ControlModifier);
  // The window is a member of the fixture, so closing only hides it and it can still be asked.
  EXPECT_FALSE(form.isVisible());
}

}  // namespace
}  // namespace velmora
