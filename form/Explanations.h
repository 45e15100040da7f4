// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

#include "form/FormState.h"
#include "text/Announcements.h"
#include "text/Phrase.h"

namespace velmora {

// What the window shows now, told in words by the text layer, for every front end: the window's
// tooltips and accessible descriptions and the page's say the same.

// What the strip shows at a point of Picture2 in twips from its inside corner: the world, stage,
// qubit and code of an arrow, or what a gate does to a code. Empty where nothing is drawn, and
// when no run is on display.
std::string ExplainStripAt(const Translator& words, const FormState& form, double xTwips,
                           double yTwips);

// Line 0..3 of the table on display: its end state, sign sum, amplitude and probability.
// Empty when no run is on display.
std::string ExplainTableLine(const Translator& words, const FormState& form, int line);

// The accessible descriptions of Picture1, Picture4 and Picture2: the marked basis state and the
// qubit with the minus sign; the view on display; its worlds and their end signs. "Empty." when
// the picture shows nothing.
std::string DescribeMarkedState(const Translator& words, const FormState& form);
std::string DescribeView(const Translator& words, const FormState& form);
std::string DescribeStrip(const Translator& words, const FormState& form);

// The tooltips of Picture1 and Picture4: their names and descriptions.
std::string ExplainMarkedState(const Translator& words, const FormState& form);
std::string ExplainView(const Translator& words, const FormState& form);

// What the announcements tell of the state: the choices, and the run on display with its sums.
ShownChoices ShownChoicesOf(const FormState& form);

}  // namespace velmora
