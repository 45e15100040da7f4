// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <string_view>

#include "text/Phrase.h"

namespace velmora {

// The controls' accessible names and the buttons' tooltips, by the controls' names.

// A button's accessible name: its caption and, where the reader's language says it otherwise,
// the caption's meaning, so that both the visible text and its sense are announced. Empty for
// a control that is not a button with a caption.
std::string ButtonName(const Translator& words, std::string_view control, std::string_view caption);
// A button's tooltip: what it does; empty for another control.
std::string ButtonTip(const Translator& words, std::string_view control);
// The accessible name of the table, the circuit kind and the three pictures; empty for another.
std::string ControlName(const Translator& words, std::string_view control);

// With English captions, the tooltip's line and the accessible name that still give a button's
// Japanese caption, so that the two can be matched.
std::string JapaneseCaptionNote(const Translator& words, std::string_view japanese);
std::string CaptionWithJapanese(const Translator& words, std::string_view caption,
                                std::string_view japanese);

}  // namespace velmora
