// SPDX-License-Identifier: Apache-2.0
// The text layer: every text it composes goes through the translation, every phrase has its
// Japanese in the page's catalog, the numbers in the texts are the circuits', and the tooltip's
// lines break as the window breaks them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "sim/CxCircuit.h"
#include "sim/CzCircuit.h"
#include "sim/StageLedger.h"
#include "sim/StateTable.h"
#include "text/Catalog.h"
#include "text/ControlTexts.h"
#include "text/Descriptions.h"
#include "text/Explanations.h"
#include "text/HelpPage.h"
#include "text/HelpPictures.h"
#include "text/Language.h"
#include "text/PictureLabel.h"
#include "text/TerminalMessages.h"
#include "text/Tip.h"

namespace velmora {
namespace {

const char* const kButtons[] = {"Command1", "Command16", "Command2", "Command15"};
const char* const kOthers[] = {"Text5", "Text6", "Picture1", "Picture2", "Picture4"};

// Every text the layer composes through a translator: each kind of arrow, gate, table line,
// description, name, tip and label.
// The command lines' messages, with paths and names of no letters. A reason the table lacks is
// given in the C library's English, which the marking would count.
void ComposeTerminalLines(const Translator& words, const std::function<void(std::string)>& take) {
  for (int error : {ENOENT, ENOTDIR,      EISDIR, EACCES, EPERM, EROFS, ENOSPC,  EDQUOT,
                    EFBIG,  ENAMETOOLONG, ELOOP,  EPIPE,  EBADF, EIO,   ETXTBSY, EBUSY,
                    EEXIST, EMFILE,       ENXIO,  EINVAL, EXDEV, ENOMEM}) {
    take(SystemReason(words, error));
  }
  using Kind = WriteFailure::Kind;
  for (Kind kind : {Kind::System, Kind::ReadingOnly, Kind::NotPutBack, Kind::FolderRefuses,
                    Kind::StickyFolder}) {
    for (int descriptor : {0, 7}) take(FailureReason(words, {kind, EACCES, descriptor, "/0", ""}));
  }
  take(CannotWrite(words, "/0", "1"));
  for (int error : {0, ENOSPC}) take(CannotWriteStandardOutput(words, error));
  take(NameNotUtf8(words, "/0"));
  for (FontNeed need : {FontNeed::Handout, FontNeed::Caption}) {
    take(NoFontFor(words, need, "\u56de", "-"));
  }
  take(CannotMakeHandout(words));
  take(CannotMakePng(words));
  take(CannotMakePngOfView(words, 3));
  for (int written : {1, 2, 3}) {
    for (int views : {written + 1, written + 2}) take(WrittenViews(words, written, views));
  }
  take(NoDisplay(words));
  for (bool platform : {false, true}) take(CannotOpenWindow(words, ":1", platform, "!"));
  take(CannotOpenWindow(words, ":1", false, "could not connect to display :1"));
  take(ScaleFactorIgnored(words, "_", "0", std::nullopt));
  take(ScaleFactorIgnored(words, "_", "0;0", "0"));
  take(NoCaptionFont(words, "-"));
  take(MinimalPlatform(words));
}

void ComposeEverything(const Translator& words, const std::function<void(std::string)>& take) {
  for (Byte kind : {Byte{0}, Byte{1}}) {
    for (int stage = 0; stage <= static_cast<int>(StripStage::EndBranch); ++stage) {
      for (Byte code = 1; code <= 4; ++code) {
        for (Byte other = 1; other <= 4; ++other) {
          ArrowHit arrow;
          arrow.stageKind = static_cast<StripStage>(stage);
          arrow.endState = stage == static_cast<int>(StripStage::EndBranch) ? 2 : -1;
          arrow.qubit = other % 2;
          arrow.code = code;
          take(ExplainArrow(words, arrow, kind, other));
        }
      }
    }
    const LedgerStage end =
        kind == 0 ? CzStageLedger(CzWorldsFor(0)).back() : CxStageLedger(CxWorldsFor(0)).back();
    for (int line = 0; line < 4; ++line) take(ExplainTableLine(words, kind, line, -8, end));
  }
  for (GateLetter letter : {GateLetter::H, GateLetter::X, GateLetter::Z}) {
    for (bool controlled : {false, true}) {
      for (int qubit : {0, 1}) {
        GateHit gate;
        gate.letter = letter;
        gate.controlled = controlled;
        gate.qubit = qubit;
        take(ExplainGate(words, gate));
      }
    }
  }
  for (Integer marked : {Integer{0}, Integer{5}}) {
    for (const LedgerStage& stage : CzStageLedger(CzWorldsFor(marked)))
      take(ExplainStage(words, stage));
    for (const LedgerStage& stage : CxStageLedger(CxWorldsFor(marked)))
      take(ExplainStage(words, stage));
  }
  take(DescribeEmpty(words));
  for (Integer marked = 0; marked < 8; ++marked) {
    take(DescribeMarkedState(words, marked));
    take(RunLabel(words, static_cast<Byte>(marked % 2), marked));
    take(ViewLabel(words, 1, marked, marked));
  }
  const CzWorldCodes cz = CzWorldsFor(3);
  const CxWorldCodes cx = CxWorldsFor(3);
  for (Integer view = 0; view < 4; ++view) take(DescribeStrip(words, cz, view));
  for (Integer view = 0; view < 16; ++view) take(DescribeStrip(words, cx, view));
  take(DescribeStrip(words, CzWorldCodes{}, 0));  // before the ends are computed
  for (Integer view = 0; view < 16; ++view) take(DescribeView(words, view < 4 ? 0 : 1, view));
  for (const char* button : kButtons) {
    take(ButtonName(words, button, "\u5b9f\u884c"));
    take(ButtonTip(words, button));
  }
  for (const char* other : kOthers) take(ControlName(words, other));
  take(PictureTip(words, "1", "2"));
  take(JapaneseCaptionNote(words, "\u5b9f\u884c"));
  take(CaptionWithJapanese(words, "\u27e6Execute\u27e7", "\u5b9f\u884c"));
  // The help page's lines and the key list.
  for (const std::string& line : HelpTexts(HelpTemplate())) {
    take(words(Phrase{"HelpPage", line.c_str()}));
  }
  for (const KeyUse& use : KeyList()) take(words(Phrase{"Keys", use.what}));
  for (const KeyUse& use : PageKeyList()) take(words(Phrase{"Keys", use.what}));
  ComposeTerminalLines(words, take);
}

// What a text shows outside the marks that the marking pseudo-translation puts round each
// stretch of a phrase.
std::string Unmarked(const std::string& text) {
  const std::string open = "\u27e6", close = "\u27e7";
  std::string outside;
  int depth = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (text.compare(i, open.size(), open) == 0) {
      ++depth;
      i += open.size();
    } else if (text.compare(i, close.size(), close) == 0) {
      --depth;
      i += close.size();
    } else {
      if (depth == 0) outside += text[i];
      ++i;
    }
  }
  return outside;
}

TEST(TextLayerTest, NoWordReachesTheReaderWithoutTheTranslation) {
  const Translator marking = Marked;
  int composed = 0;
  ComposeEverything(marking, [&](const std::string& text) {
    ++composed;
    ASSERT_FALSE(text.empty());
    // Numbers, signs and the two circuits' names are the same in every language.
    std::string outside = Unmarked(text);
    for (const char* name : {"CZ", "CX"}) {
      for (std::size_t at; (at = outside.find(name)) != std::string::npos;) outside.erase(at, 2);
    }
    EXPECT_FALSE(std::any_of(outside.begin(), outside.end(), [](char c) {
      return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    })) << text;
  });
  EXPECT_GT(composed, 300);
}

TEST(TextLayerTest, EveryPhraseHasItsJapaneseInThePagesCatalog) {
  std::set<std::tuple<std::string, std::string, std::string>> missing;
  const auto catalog = CatalogOf(Language::Japanese);
  const Translator japanese = [&](const Phrase& phrase) {
    const std::string_view found = Find(catalog, phrase);
    if (found.empty()) {
      missing.emplace(phrase.context, phrase.source, phrase.comment ? phrase.comment : "");
    }
    return std::string(found);
  };
  ComposeEverything(japanese, [](const std::string&) {});
  for (const auto& [context, source, comment] : missing) {
    ADD_FAILURE() << context << ": \"" << source << "\" has no Japanese";
  }
  // The Japanese is the .ts file's, as the window shows it.
  const Translator page = TranslatorFor(Language::Japanese);
  EXPECT_EQ(DescribeView(page, 1, 5),
            "CX の表示、16 のうち 6 番目。入力状態 01、最初のアダマールゲートの分岐 01。");
  EXPECT_EQ(ViewLabel(page, 1, 7, 5),
            "CX回路 · 印を付けた状態 11、2 番目の量子ビットにマイナス · 世界 21–24（全64）");
  // The captions' English, whose sources are the Japanese captions.
  EXPECT_EQ(Find(CatalogOf(Language::English), Phrase{"Form1", "\u5b9f\u884c"}), "Execute");
}

// The numbers a text gives are the circuit's: its worlds, views, end branches and weights.
TEST(TextLayerTest, TheTextsCountTheCircuitsWorldsAndViews) {
  const Translator english = Untranslated;
  const struct {
    std::string text, expected;
  } cases[] = {
      {DescribeView(english, 0, 3), "CZ view 4 of 4, the worlds of input state 11."},
      {DescribeView(english, 1, 5), "CX view 6 of 16, input state 01, first Hadamard branch 01."},
      {WorldsOfView(english, 0, 3), "worlds 13\u201316 of 16"},
      {WorldsOfView(english, 1, 15), "worlds 61\u201364 of 64"},
      {ExplainTableLine(english, 0, 0, -8, CzStageLedger(CzWorldsFor(0)).back())
           .substr(0, ExplainTableLine(english, 0, 0, -8, CzStageLedger(CzWorldsFor(0)).back())
                          .find('\n')),
       "End state 00: sum \u22128, amplitude \u22121, probability 1"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
  // The branches, the divisor and the paths that make the amplitude: the ledger's end row, its
  // paths in the line's state of all the end's, their signs' sum and what each weighs.
  const struct {
    Byte kind;
    Integer marked;
    int line, sum;
    const char *branches, *weight, *paths;
  } lines[] = {
      {0, 0, 1, 0, "16", "8",
       "16 of the 64 paths at the end make this amplitude: their signs sum to 0, and each path "
       "weighs 1/8."},
      {0, 6, 3, -8, "16", "8",
       "16 of the 64 paths at the end make this amplitude: their signs sum to \u22128, and each "
       "path weighs 1/8."},
      {1, 2, 1, -16, "64", "16",
       "64 of the 256 paths at the end make this amplitude: their signs sum to \u221216, and "
       "each path weighs 1/16."},
  };
  for (const auto& c : lines) {
    const StageLedger ledger =
        c.kind == 0 ? CzStageLedger(CzWorldsFor(c.marked)) : CxStageLedger(CxWorldsFor(c.marked));
    const std::string line = ExplainTableLine(english, c.kind, c.line, c.sum, ledger.back());
    EXPECT_NE(line.find(std::string("the ") + c.branches + " end branches"), std::string::npos)
        << line;
    EXPECT_NE(line.find(std::string("\u00f7 ") + c.weight + " is"), std::string::npos) << line;
    EXPECT_EQ(line.substr(line.rfind('\n') + 1), c.paths);
  }
  // A CX strip's worlds and their end signs, as the window's description says them.
  const std::string strip = DescribeStrip(english, CxWorldsFor(0), 5);
  EXPECT_EQ(strip.substr(0, strip.find(" World")),
            "CX worlds 21 to 24, input state 01, first Hadamard branch 01.");
  EXPECT_NE(strip.find("World 24, second-qubit Hadamard branches 1 and 1. End signs "),
            std::string::npos);
}

TEST(TextLayerTest, PhrasesAreFilledAsQtFillsThem) {
  EXPECT_EQ(Fill("%2 then %1, %1 again; 100%", {"a", "b"}), "b then a, a again; 100%");
  EXPECT_EQ(Fill("%1 of %3", {"x"}), "x of %3");  // a marker without its argument stays
  EXPECT_EQ(Fill("%1", {"%2"}), "%2");            // an argument is not read again
  EXPECT_EQ(Signed(-8) + Signed(0) + Decimal(-0.5) + Decimal(0.0625), "\u221280\u22120.50.0625");
}

TEST(TextLayerTest, TipsBreakAtBlanksAndBetweenJapaneseCharacters) {
  const std::string english = AsTip(
      "One two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen "
      "sixteen\nkept");
  EXPECT_EQ(english,
            "One two three four five six seven eight nine ten eleven twelve thirteen\nfourteen "
            "fifteen sixteen\nkept");
  // 40 full-width characters are 80 letters wide: the line breaks after 36, never before a
  // closing mark.
  std::string japanese;
  for (int i = 0; i < 35; ++i) japanese += "\u4e16";
  japanese += "\u3002\u3002\u754c\u754c\u754c";
  const std::string tip = AsTip(japanese);
  EXPECT_EQ(tip.substr(tip.find('\n') + 1), "\u4e16\u3002\u3002\u754c\u754c\u754c");
  EXPECT_EQ(AsTip("  lead and  double  "), "lead and  double  ");
}

TEST(TextLayerTest, OneLanguageForLocalesBrowsersAndCommandLines) {
  for (const char* japanese : {"ja", "ja_JP.UTF-8", "ja-JP", "ja_JP@x"}) {
    EXPECT_EQ(LanguageOfLocale(japanese), Language::Japanese) << japanese;
  }
  for (const char* other : {"en_US.UTF-8", "C", "", "jav", "de-JA", "en"}) {
    EXPECT_EQ(LanguageOfLocale(other), Language::English) << other;
  }
  for (Language language : {Language::Japanese, Language::English}) {
    EXPECT_EQ(LanguageNamed(LanguageCode(language)), language);
    EXPECT_NE(OtherLanguage(language), language);
  }
  EXPECT_EQ(LanguageNamed("JA"), std::nullopt);
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

TEST(TextLayerTest, TheHelpPageIsItsTemplateFilledInTheReadersLanguage) {
  HelpParts parts;
  parts.picture = [](std::string_view name, std::string_view alt) {
    return "<img " + std::string(name) + " " + std::string(alt) + ">";
  };
  parts.table = "TABLE";
  parts.keys = "KEYS";
  parts.caption = [](std::string_view button) { return "<" + std::string(button) + ">"; };
  const std::string page =
      "<h2>Reading Velmora</h2>\n<pre>{table}</pre>{keys}\n{picture arrows: Four arrows}\n"
      "<li>Press {caption Command2}.</li></ul>";
  const Translator marking = [](const Phrase& phrase) {
    return std::string(phrase.context) + "[" + phrase.source + "]";
  };
  EXPECT_EQ(FillHelpPage(marking, page, parts),
            "<h2>HelpPage[Reading Velmora]</h2>\n<pre>TABLE</pre>KEYS\n"
            "<img arrows HelpPage[Four arrows]>\n<li>HelpPage[Press &lt;Command2&gt;.]</li></ul>");
  EXPECT_EQ(HelpTexts(page), (std::vector<std::string>{"Reading Velmora", "Four arrows",
                                                       "Press {caption Command2}."}));
  // The template is help.html, every line of it a text or kept; each of its pictures is drawn.
  EXPECT_GT(HelpTexts(HelpTemplate()).size(), 30u);
  const std::vector<HelpPicture> pictures = HelpPictures();
  HelpParts drawn = parts;
  int shown = 0;
  drawn.picture = [&](std::string_view name, std::string_view) {
    for (const HelpPicture& picture : pictures) {
      if (picture.name == name && !picture.ops.Ops().empty() &&
          HelpPictureSvg(picture).find("<line") != std::string::npos) {
        ++shown;
        return std::string("drawn");
      }
    }
    ADD_FAILURE() << "the help has no picture " << name;
    return std::string();
  };
  (void)FillHelpPage(Untranslated, HelpTemplate(), drawn);
  EXPECT_EQ(shown, 10);
  const std::string keys = KeysHtml(Untranslated, [](const KeyUse& use) { return use.keys; });
  EXPECT_EQ(keys.substr(0, keys.find("</tr>")),
            "<table cellpadding=\"2\"><tr><td style=\"padding-right: 1em\"><b>F1</b></td><td>Open "
            "the help.</td>");
}

// The window's help and the page's come from one template: each has the lines for both and its
// own, and neither names what only the other does.
TEST(TextLayerTest, TheWindowAndThePageEachHaveTheirOwnHelp) {
  HelpParts parts;
  parts.picture = [](std::string_view, std::string_view) { return std::string(); };
  parts.caption = [](std::string_view) { return std::string(); };
  const std::string page =
      "<h2>Both</h2>\n{for window}\n<p>Window</p>\n{for page}\n<p>Page</p>\n{for both}\n<p>End</p>";
  EXPECT_EQ(FillHelpPage(Untranslated, page, parts), "<h2>Both</h2>\n<p>Window</p>\n<p>End</p>");
  parts.reader = HelpReader::Page;
  EXPECT_EQ(FillHelpPage(Untranslated, page, parts), "<h2>Both</h2>\n<p>Page</p>\n<p>End</p>");
  EXPECT_EQ(HelpTexts(page), (std::vector<std::string>{"Both", "Window", "Page", "End"}));

  const auto help = [&](HelpReader reader, std::span<const KeyUse> keys) {
    parts.reader = reader;
    parts.keys = KeysHtml(
        Untranslated, [](const KeyUse& use) { return use.keys; }, keys);
    return FillHelpPage(Untranslated, HelpTemplate(), parts);
  };
  const std::string window = help(HelpReader::Window, KeyList());
  const std::string browser = help(HelpReader::Page, PageKeyList());
  for (const char* only :
       {"<b>Ctrl+Q</b>", "<b>Ctrl+S</b>", "Shift+F10", "<b>Ctrl+0</b>", "--zoom", "QT_SCALE_FACTOR",
        "--language", "300 %", "right click", "About box", "Shift+H"}) {
    EXPECT_NE(window.find(only), std::string::npos) << only;
    EXPECT_EQ(browser.find(only), std::string::npos) << only;
  }
  for (const char* only : {"copy the link", "browse mode"}) {
    EXPECT_EQ(window.find(only), std::string::npos) << only;
  }
  EXPECT_NE(browser.find("copy the link"), std::string::npos);
  EXPECT_NE(browser.find("<b>F11</b>"), std::string::npos);
}

// The help's section on cancelling paths tells the CX ledger's stage after the controlled NOT
// (marked state 00): its paths and weight, and each state's row, in words and as a picture of
// its plus and minus signs.
TEST(TextLayerTest, TheHelpsCancellingStageIsTheLedgersStageAfterTheControlledNot) {
  const StageLedger ledger = CxStageLedger(CxWorldsFor(0));
  const LedgerStage& stage = ledger.at(4);
  ASSERT_FALSE(stage.end);
  ASSERT_EQ(stage.stage, 4);
  // The stage before holds other rows: a help that told it would fail here.
  ASSERT_NE(ledger.at(3).states[2].signSum, stage.states[2].signSum);

  const std::vector<std::string> texts = HelpTexts(HelpTemplate());
  const auto shown = [&](const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  };
  const std::string intro = "In the CX run with marked state 00, stage " +
                            std::to_string(stage.stage) + ", after the controlled NOT, has " +
                            std::to_string(stage.paths) + " paths, each weighing 1/\u221a" +
                            std::to_string(stage.paths) + ".";
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const std::string& text) {
    return text.starts_with(intro);
  })) << intro;

  // Each state's row: the words in the template's order, and the picture of its signs.
  const std::string page(HelpTemplate());
  const std::vector<HelpPicture> pictures = HelpPictures();
  std::size_t after = page.find(intro);
  for (int b = 0; b < 4; ++b) {
    SCOPED_TRACE(b);
    const LedgerEntry& entry = stage.states[static_cast<std::size_t>(b)];
    const std::string words = std::to_string(entry.paths) + " paths, sum " + Signed(entry.signSum) +
                              ": amplitude " + ExactText(entry.amplitude);
    EXPECT_TRUE(shown(words)) << words;
    const std::string name = "cancel-" + Basis(b);
    const std::size_t row = page.find("{picture " + name + ": ", after);
    ASSERT_NE(row, std::string::npos);
    EXPECT_EQ(page.find("<td>", page.find('\n', row)), page.find("<td>" + words, row));
    after = row;

    const auto picture = std::find_if(pictures.begin(), pictures.end(),
                                      [&](const HelpPicture& p) { return p.name == name; });
    ASSERT_NE(picture, pictures.end());
    int plus = 0, minus = 0;
    for (const DrawOp& op : picture->ops.Ops()) {
      if (op.kind == DrawOp::Kind::Segment && op.colour == kBlack) ++plus;  // two strokes each
      if (op.kind == DrawOp::Kind::FilledBox && op.colour == kBlue) ++minus;
    }
    EXPECT_EQ(plus / 2 - minus, entry.signSum);
    EXPECT_EQ(plus / 2 + minus, entry.paths);
    // And its alternative text counts the same signs.
    const std::string alt =
        std::to_string(plus / 2) + " plus signs and " + std::to_string(minus) + " minus signs}";
    EXPECT_EQ(page.compare(page.find(": ", row) + 2, alt.size(), alt), 0) << alt;
  }
}

}  // namespace
}  // namespace velmora
