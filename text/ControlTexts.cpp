// SPDX-License-Identifier: Apache-2.0
#include "text/ControlTexts.h"

#include "text/Tip.h"

namespace velmora {

namespace {

// Gives buttons an accessible name and a tooltip, and some other controls an accessible name, from
// two constant tables searched by control name. The tables hold untranslated phrases, and each
// lookup passes its phrase through the caller's Translator, so the same tables serve every
// language. A control missing from the table searched gets an empty string, not an error. The last
// two functions use no table: they set the captions handed to them into a translatable pattern.
struct ButtonTexts {
  std::string_view control;
  Phrase meaning;
  Phrase tip;
};

// The worlds (16 and 64) and the eight choices are the circuits' facts, written in the texts.
// Written for the ear as well as the eye: sentences, with no colon, bracket or hyphen, which a
// screen reader spells out.
const ButtonTexts kButtons[] = {
    {"Command1", VELMORA_PHRASE("Accessibility", "select the CZ circuit or the CX circuit"),
     VELMORA_PHRASE("Accessibility",
                    "Select the CZ circuit or the CX circuit. This switches between the diffusion "
                    "step built around a controlled Z gate, with 16 worlds, and the one built "
                    "around a controlled NOT gate, with 64 worlds. The marked state goes back to "
                    "00, with the minus sign on the first qubit.")},
    {"Command16", VELMORA_PHRASE("Accessibility", "select the bit to negate"),
     VELMORA_PHRASE("Accessibility",
                    "Select the bit to negate. Each press moves the oracle's minus sign to the "
                    "other qubit, and every second press moves on to the next marked basis state, "
                    "eight choices in all.")},
    {"Command2", VELMORA_PHRASE("Accessibility", "execute"),
     VELMORA_PHRASE("Accessibility",
                    "Execute. This runs the selected circuit, writes the table of signs and shows "
                    "the first group of worlds.")},
    {"Command15", VELMORA_PHRASE("Accessibility", "select the circuit to display"),
     VELMORA_PHRASE("Accessibility",
                    "Select the circuit to display. This shows the next group of four worlds.")},
};

// Holds no tooltip, unlike ButtonTexts. The two tables share no control, so ControlName is empty
// for a button, and ButtonName and ButtonTip are empty for the controls listed here.
struct ControlNaming {
  std::string_view control;
  Phrase name;
};

const ControlNaming kOthers[] = {
    {"Text5", VELMORA_PHRASE("Accessibility", "State table")},
    {"Text6", VELMORA_PHRASE("Accessibility", "Circuit kind")},
    {"Picture1", VELMORA_PHRASE("Accessibility", "Marked state")},
    {"Picture2", VELMORA_PHRASE("Accessibility", "World strip")},
    {"Picture4", VELMORA_PHRASE("Accessibility", "View on display")},
};

// Null for an unknown name, which both callers test before use. A found pointer refers into the
// constant table, so it stays valid as long as the table does.
const ButtonTexts* ButtonOf(std::string_view control) {
  for (const ButtonTexts& button : kButtons) {
    if (button.control == control) return &button;
  }
  return nullptr;
}

}  // namespace

std::string ButtonName(const Translator& words, std::string_view control,
                       std::string_view caption) {
  const ButtonTexts* button = ButtonOf(control);
  if (button == nullptr) return {};
  // A caption in the reader's own letters says its sense itself; a Japanese one is followed by
  // its sense in the reader's language.
  if (!HasFullWidth(caption)) return std::string(caption);
  const std::string sense = words(button->meaning);
  // A translator into the caption's own language can give back the caption itself, and without
  // this test the name would say it twice. Otherwise a caption whose sense is "execute" is
  // followed by "(execute)".
  return sense == caption
             ? sense
             : Say(words, VELMORA_PHRASE("Accessibility", "%1 (%2)"), {caption, sense});
}

std::string ButtonTip(const Translator& words, std::string_view control) {
  const ButtonTexts* button = ButtonOf(control);
  return button == nullptr ? std::string() : words(button->tip);
}

std::string ControlName(const Translator& words, std::string_view control) {
  for (const ControlNaming& other : kOthers) {
    if (other.control == control) return words(other.name);
  }
  return {};
}

std::string JapaneseCaptionNote(const Translator& words, std::string_view japanese) {
  return Say(words, VELMORA_PHRASE("WindowLanguage", "Japanese caption: %1"), {japanese});
}

// The pattern has the same source text as the one in ButtonName but another context. Context is
// part of a catalog's key, so the two can be translated differently.
std::string CaptionWithJapanese(const Translator& words, std::string_view caption,
                                std::string_view japanese) {
  return Say(words, VELMORA_PHRASE("WindowLanguage", "%1 (%2)"), {caption, japanese});
}

}  // namespace velmora
