// SPDX-License-Identifier: Apache-2.0
// The window's state and commands for the page's script: plain C functions that take numbers
// and give JSON or text, which the script reads with UTF8ToString.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "draw/PictureBoxSvg.h"
#include "form/Controls.h"
#include "form/Explanations.h"
#include "form/FormState.h"
#include "form/LessonKeys.h"
#include "raster/RasterSurface.h"
#include "sim/Circuits.h"
#include "sim/CzCircuit.h"
#include "sim/Realign.h"
#include "sim/StageLedger.h"
#include "sim/StateTable.h"
#include "text/Announcements.h"
#include "text/Catalog.h"
#include "text/ControlTexts.h"
#include "text/Explanations.h"
#include "text/HelpPage.h"
#include "text/HelpPictures.h"
#include "text/MarkedStates.h"
#include "text/StateTableHtml.h"
#include "text/Tip.h"

namespace velmora {
namespace {

FormState* Loaded() {
  auto* built = new FormState;
  built->Form_Load();
  return built;
}

FormState*& TheForm() {
  static FormState* form = Loaded();
  return form;
}

FormState& Form() {
  return *TheForm();
}

// The language of every text but the captions: English until the script sets another.
Language& TextLanguage() {
  static Language language = Language::English;
  return language;
}

// Whether the texts are the marking pseudo-translation, for the page's tests.
bool& MarkingTexts() {
  static bool marking = false;
  return marking;
}

const Translator& Texts() {
  static Translator texts[3] = {TranslatorFor(Language::Japanese), TranslatorFor(Language::English),
                                Marked};
  if (MarkingTexts()) return texts[2];
  return texts[TextLanguage() == Language::Japanese ? 0 : 1];
}

// The text handed to the script lives until the next call.
const char* Give(std::string text) {
  static std::string given;
  given = std::move(text);
  return given.c_str();
}

std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          constexpr char kHex[] = "0123456789abcdef";
          out += "\\u00";
          out += kHex[(c >> 4) & 0xF];
          out += kHex[c & 0xF];
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

std::string Boolean(bool value) {
  return value ? "true" : "false";
}

const char* KindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::TextBox:
      return "TextBox";
    case ControlKind::MultiLineTextBox:
      return "MultiLineTextBox";
    case ControlKind::Button:
      return "Button";
    case ControlKind::PictureBox:
      return "PictureBox";
  }
  return "";
}

const PictureBoxLayout* BoxOf(Control control) {
  switch (control) {
    case Control::Picture1:
      return &kMarkedBox;
    case Control::Picture2:
      return &kStripBox;
    case Control::Picture4:
      return &kViewBox;
    default:
      return nullptr;
  }
}

std::string Base64(std::string_view bytes) {
  constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    std::uint32_t group = 0;
    const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
    for (std::size_t k = 0; k < 3; ++k) {
      group = (group << 8) | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
    }
    for (std::size_t k = 0; k < 4; ++k) {
      text += k <= n ? kDigits[(group >> (18 - 6 * k)) & 0x3F] : '=';
    }
  }
  return text;
}

// What a screen reader was last told of the state: each announcement says what changed since.
ShownChoices& Heard() {
  static ShownChoices heard;
  return heard;
}

bool IsControl(int index) {
  return index >= 0 && static_cast<std::size_t>(index) < kControlCount;
}

// Letters in a line of the page's tips: the window's, or fewer where the screen is narrower.
std::size_t& TipLetters() {
  static std::size_t letters = kTipLineLength;
  return letters;
}

std::string PageTip(std::string_view plain) {
  return AsTip(plain, TipLetters());
}

}  // namespace
}  // namespace velmora

using namespace velmora;

extern "C" {

// The controls' table, in tab order: name, kind, box in twips, first text, states as built.
EMSCRIPTEN_KEEPALIVE const char* velmora_controls() {
  std::string json = "{\"width\":" + std::to_string(kClientWidth) +
                     ",\"height\":" + std::to_string(kClientHeight) +
                     ",\"caption\":" + Quoted(kWindowCaption) + ",\"circuits\":[";
  // Each circuit's facts the page works with: its views and the weight its sums divide by.
  for (int kind = 0; kind < 2; ++kind) {
    const CircuitFacts& circuit = CircuitOf(kind);
    if (kind) json += ',';
    json += "{\"views\":" + std::to_string(circuit.views) +
            ",\"branchWeight\":" + std::to_string(circuit.branchWeight) + "}";
  }
  json += "],\"controls\":[";
  for (const ControlLayout& entry : kControls) {
    if (entry.control != kControls.front().control) json += ',';
    json += "{\"name\":" + Quoted(entry.name) + ",\"kind\":\"" + KindName(entry.kind) +
            "\",\"left\":" + std::to_string(entry.left) + ",\"top\":" + std::to_string(entry.top) +
            ",\"width\":" + std::to_string(entry.width) +
            ",\"height\":" + std::to_string(entry.height) + ",\"text\":" + Quoted(entry.text) +
            ",\"visible\":" + Boolean(entry.visible) + "}";
  }
  return Give(json + "]}");
}

// A click on a control, as the window takes it.
EMSCRIPTEN_KEEPALIVE void velmora_click(int index) {
  if (IsControl(index)) Form().Click(kControls[static_cast<std::size_t>(index)].control);
}

// The window as it opens, before any click: a link to a state replays its clicks from here.
EMSCRIPTEN_KEEPALIVE void velmora_reset() {
  delete TheForm();
  TheForm() = Loaded();
}

// A lesson key (LessonKey's order) pressed on the table (0), the strip (1) or elsewhere in the
// window (2); 1 when the key was the lesson's, so that the control does not also take it.
EMSCRIPTEN_KEEPALIVE int velmora_lesson_key(int key, int place, int autoRepeat) {
  if (key < 0 || key > static_cast<int>(LessonKey::Space) || place < 0 ||
      place > static_cast<int>(LessonPlace::Elsewhere)) {
    return 0;
  }
  return PressLessonKey(Form(), static_cast<LessonKey>(key), static_cast<LessonPlace>(place),
                        autoRepeat != 0)
             ? 1
             : 0;
}

// What the controls show now, the variables a reader may look at, and each picture's clear count
// and length, by which the script sees that a picture changed.
EMSCRIPTEN_KEEPALIVE const char* velmora_state() {
  const FormState& form = Form();
  std::string json = "{\"controls\":[";
  for (const ControlLayout& entry : kControls) {
    const ControlState& c = form[entry.control];
    if (entry.control != kControls.front().control) json += ',';
    json += "{\"text\":" + Quoted(c.text) + ",\"enabled\":" + Boolean(c.enabled) +
            ",\"visible\":" + Boolean(c.visible);
    if (const DisplayList* list = form.PictureOf(entry.control)) {
      json += ",\"clears\":" + std::to_string(list->ClearCount()) +
              ",\"ops\":" + std::to_string(list->Ops().size());
    }
    json += "}";
  }
  json += "],\"runOnDisplay\":" + Boolean(form.RunOnDisplay()) +
          ",\"markedState\":" + std::to_string(form.markedState) +
          ",\"circuitKind\":" + std::to_string(form.circuitKind) +
          ",\"czViewIndex\":" + std::to_string(form.czViewIndex) +
          ",\"cxViewIndex\":" + std::to_string(form.cxViewIndex) + "}";
  return Give(json);
}

// A picture box's picture as an SVG document, the exporter's bytes; empty for another control.
EMSCRIPTEN_KEEPALIVE const char* velmora_picture_svg(int index) {
  if (!IsControl(index)) return "";
  const Control control = kControls[static_cast<std::size_t>(index)].control;
  const DisplayList* list = Form().PictureOf(control);
  return list ? Give(PictureBoxSvg(*BoxOf(control), list->Ops())) : "";
}

// A picture box's inside drawn as the window draws it at a device pixel ratio, in a canvas's
// bytes (red, green, blue, alpha): the words width, height and the pixels' address, or 0 for
// another control or a ratio no screen has. The pixels live until the next call.
EMSCRIPTEN_KEEPALIVE const int* velmora_picture_pixels(int index, double ratio) {
  if (!IsControl(index) || !(ratio > 0 && ratio <= 16)) return nullptr;
  const Control control = kControls[static_cast<std::size_t>(index)].control;
  const DisplayList* list = Form().PictureOf(control);
  if (!list) return nullptr;
  const PictureBoxLayout& box = *BoxOf(control);
  static RasterPicture picture;
  DrawPixelsInto(picture, list->Ops(), BackgroundOf(box),
                 box.widthTwips / kTwipsPerPixel - 2 * kPictureFramePixels,
                 box.heightTwips / kTwipsPerPixel - 2 * kPictureFramePixels, ratio,
                 PixelOrder::Rgba);
  static int words[3];
  words[0] = picture.width;
  words[1] = picture.height;
  words[2] = static_cast<int>(reinterpret_cast<std::uintptr_t>(picture.pixels.data()));
  return words;
}

// Every text below is in the language set here, "ja" or "en" (the window's rule: Japanese for
// a Japanese reader, else English); 0 for another code, which changes nothing. "x-marking" gives
// the marking pseudo-translation (text/Phrase.h) until a language is set again: a test's way to
// find a text that bypasses the translation.
EMSCRIPTEN_KEEPALIVE int velmora_set_language(const char* code) {
  const std::optional<Language> language = LanguageNamed(code);
  MarkingTexts() = std::string_view(code) == "x-marking";
  if (language) TextLanguage() = *language;
  return language || MarkingTexts() ? 1 : 0;
}

// The language a reader of a browser language reads, "ja" or "en": for navigator.languages[0].
EMSCRIPTEN_KEEPALIVE const char* velmora_language_of(const char* browserLanguage) {
  return Give(std::string(LanguageCode(LanguageOfLocale(browserLanguage))));
}

// A text of the window's translations in the language set: its phrase by context and English
// source (the window's menus, messages and help lines), the source itself without a translation.
EMSCRIPTEN_KEEPALIVE const char* velmora_translate(const char* context, const char* source) {
  return Give(Texts()(Phrase{context, source}));
}

// A button's caption in a language, "ja" or "en": the window's Japanese or its English.
EMSCRIPTEN_KEEPALIVE const char* velmora_caption(int index, const char* code) {
  if (!IsControl(index)) return "";
  const char* japanese = kControls[static_cast<std::size_t>(index)].text;
  if (LanguageNamed(code) != Language::English) return japanese;
  const std::string_view english = Find(CatalogOf(Language::English), Phrase{"Form1", japanese});
  return english.empty() ? japanese : Give(std::string(english));
}

// A control's accessible name as the window gives it (a button's with its caption as shown in
// the captions' language, "ja" or "en"), and a button's tooltip; empty where the window has none.
EMSCRIPTEN_KEEPALIVE const char* velmora_control_name(int index, const char* captions) {
  if (!IsControl(index)) return "";
  const ControlLayout& entry = kControls[static_cast<std::size_t>(index)];
  if (entry.kind != ControlKind::Button) return Give(ControlName(Texts(), entry.name));
  const std::string caption = velmora_caption(index, captions);
  return Give(ButtonName(Texts(), entry.name, caption));
}

EMSCRIPTEN_KEEPALIVE const char* velmora_control_tip(int index) {
  if (!IsControl(index)) return "";
  return Give(PageTip(ButtonTip(Texts(), kControls[static_cast<std::size_t>(index)].name)));
}

// A button's accessible description, as the window's: its tip in one line, after the current
// choice for the two buttons that change one, so that Tabbing onto them tells what they change.
EMSCRIPTEN_KEEPALIVE const char* velmora_control_description(int index) {
  if (!IsControl(index)) return "";
  const ControlLayout& entry = kControls[static_cast<std::size_t>(index)];
  const std::string tip = ButtonTip(Texts(), entry.name);
  if (entry.control == Control::Command1) {
    return Give(DescribeCircuitChoice(Texts(), Form().circuitKind) + ' ' + tip);
  }
  if (entry.control == Control::Command16) {
    return Give(DescribeMarkedChoice(Texts(), Form().markedState) + ' ' + tip);
  }
  return Give(OneLine(Texts(), tip));
}

// What a screen reader is told once a command is done: what changed since it was last told,
// the window's words; empty when nothing it hears changed.
EMSCRIPTEN_KEEPALIVE const char* velmora_announce() {
  const ShownChoices now = ShownChoicesOf(Form());
  std::string said = AnnounceCommand(Texts(), Heard(), now);
  Heard() = now;
  return Give(std::move(said));
}

// A copy's announcement: of the table (Text5) or of a picture, named as the window names it.
EMSCRIPTEN_KEEPALIVE const char* velmora_announce_copy(int index) {
  if (!IsControl(index)) return "";
  const ControlLayout& entry = kControls[static_cast<std::size_t>(index)];
  if (entry.control == Control::Text5) return Give(AnnounceTableCopied(Texts()));
  return Give(AnnouncePictureCopied(Texts(), ControlName(Texts(), entry.name)));
}

// A picture's accessible description, as the window's: what it shows now, or "Empty.".
EMSCRIPTEN_KEEPALIVE const char* velmora_describe(int index) {
  if (!IsControl(index)) return "";
  switch (kControls[static_cast<std::size_t>(index)].control) {
    case Control::Picture1:
      return Give(DescribeMarkedState(Texts(), Form()));
    case Control::Picture2:
      return Give(DescribeStrip(Texts(), Form()));
    case Control::Picture4:
      return Give(DescribeView(Texts(), Form()));
    default:
      return "";
  }
}

// The page's help in the language set, with the captions in the captions' language ("ja" or
// "en"): the example table, the page's key list (keys in their portable names), the captions and
// the window's pictures of the help, each an SVG image at the window's size, filled in.
EMSCRIPTEN_KEEPALIVE const char* velmora_help(const char* captions) {
  const std::string language(captions);
  const std::vector<HelpPicture> pictures = HelpPictures();
  HelpParts parts;
  parts.picture = [&pictures](std::string_view name, std::string_view description) {
    for (const HelpPicture& picture : pictures) {
      if (picture.name != name) continue;
      const auto pixels = [&picture](int twips) {
        return std::to_string(std::lround(twips / kTwipsPerPixel * picture.zoom));
      };
      return "<img src=\"data:image/svg+xml;base64," + Base64(HelpPictureSvg(picture)) +
             "\" width=\"" + pixels(picture.widthTwips) + "\" height=\"" +
             pixels(picture.heightTwips) + "\" alt=\"" + HtmlEscaped(description) + "\">";
    }
    return std::string();
  };
  // The example of the help: CZ with marked state 0, as the window's help shows it.
  std::string table = RealignStateTable(WriteCzStateTable(CzWorldsFor(0))).text;
  for (std::size_t at; (at = table.find("\r\n")) != std::string::npos;) table.replace(at, 2, "\n");
  parts.table = HtmlEscaped(table);
  parts.reader = HelpReader::Page;
  parts.keys = KeysHtml(
      Texts(), [](const KeyUse& use) { return std::string(use.keys); }, PageKeyList());
  parts.caption = [&language](std::string_view button) {
    for (std::size_t i = 0; i < kControlCount; ++i) {
      if (kControls[i].name == button)
        return std::string(velmora_caption(static_cast<int>(i), language.c_str()));
    }
    return std::string();
  };
  return Give(FillHelpPage(Texts(), HelpTemplate(), parts));
}

// The tips' line length from now on, in letters (a Japanese character takes two): the window's
// at most, and never so short that a word of the texts does not fit.
EMSCRIPTEN_KEEPALIVE void velmora_set_tip_letters(int letters) {
  constexpr int kFewest = 24;
  TipLetters() =
      static_cast<std::size_t>(std::clamp(letters, kFewest, static_cast<int>(kTipLineLength)));
}

// The tip for a point of the strip, in twips from its inside corner.
EMSCRIPTEN_KEEPALIVE const char* velmora_explain_strip(double x, double y) {
  return Give(PageTip(ExplainStripAt(Texts(), Form(), x, y)));
}

// A marked state in the words every other text names it with.
EMSCRIPTEN_KEEPALIVE const char* velmora_marked_state_name(int markedState) {
  return Give(MarkedStateName(Texts(), static_cast<Integer>(markedState)));
}

// The tips of the marked state's and the view's pictures.
EMSCRIPTEN_KEEPALIVE const char* velmora_explain_marked_state() {
  return Give(PageTip(ExplainMarkedState(Texts(), Form())));
}

EMSCRIPTEN_KEEPALIVE const char* velmora_explain_view() {
  return Give(PageTip(ExplainView(Texts(), Form())));
}

// The run's table as the window copies it for office programs, in the language set; empty in
// Ready.
EMSCRIPTEN_KEEPALIVE const char* velmora_table_html() {
  const FormState& form = Form();
  if (!form.RunOnDisplay()) return "";
  return Give(form.circuitKind == 0 ? StateTableHtml(Texts(), form.czWorldCodes)
                                    : StateTableHtml(Texts(), form.cxWorldCodes));
}

// The tips of the table's four lines, 0..3, then their accessible descriptions (the same texts
// as one line, as the window describes a line), all between unit separators (U+001F, which no
// tip holds): a run labels every line, so the run's sums and ledger are worked out once for the
// four. Empty in Ready.
EMSCRIPTEN_KEEPALIVE const char* velmora_explain_table_lines() {
  const FormState& form = Form();
  if (!form.RunOnDisplay()) return "";
  const ShownChoices shown = ShownChoicesOf(form);
  const StageLedger ledger =
      form.circuitKind == 0 ? CzStageLedger(form.czWorldCodes) : CxStageLedger(form.cxWorldCodes);
  std::string tips, descriptions;
  for (int line = 0; line < 4; ++line) {
    const std::string explained = ExplainTableLine(
        Texts(), form.circuitKind, line, shown.sums[static_cast<std::size_t>(line)], ledger.back());
    tips += PageTip(explained) + '\x1f';
    descriptions += OneLine(Texts(), explained);
    if (line < 3) descriptions += '\x1f';
  }
  return Give(tips + descriptions);
}

}  // extern "C"
