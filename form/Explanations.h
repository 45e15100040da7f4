// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <string_view>

#include "form/FormState.h"

namespace velmora {

// Explanations of what the window shows, in English, for any front end; the window's tooltips
// say the same.

// A text broken into lines of a readable width at its blanks; its own line breaks stay.
std::string AsTip(std::string_view plain);

// What the strip shows at a point of Picture2 in twips from its inside corner: the world, stage,
// qubit and code of an arrow, or what a gate does to a code. Empty where nothing is drawn, and
// when no run is on display.
std::string ExplainStripAt(const FormState& form, double xTwips, double yTwips);

// Line 0..3 of the table on display: its end state, sign sum, amplitude and probability.
// Empty when no run is on display.
std::string ExplainTableLine(const FormState& form, int line);

// What Picture1 shows, as its tooltip: the marked basis state and the qubit with the minus sign.
std::string ExplainMarkedState(const FormState& form);

// What Picture4 shows, as its tooltip: the view on display, counted from 1; "Empty." before a run.
std::string ExplainView(const FormState& form);

}  // namespace velmora
