// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QString>

#include "export/ExportRequest.h"
#include "text/Language.h"
#include "text/Phrase.h"

namespace velmora {

// Japanese when the desktop's language is, else English.
Language DesktopLanguage();
// The language asked for, else the desktop's.
Language HandoutLanguageOf(const ExportRequest& request);

// The handout's texts in a language: the English sources through the handout's Japanese
// translation.
Translator HandoutTranslator(Language language);
// A handout text in a language.
QString HandoutTr(Language language, const char* source);

// The pictures' label of the run, "CX circuit · marked 11, minus on the second qubit", in the
// handout's language: which run a page shows.
QString RunLabel(ExportRequest::Circuit circuit, Integer marked, Language language);
// The pictures' label of one view in the handout's language: "… · worlds 21–24 of 64".
QString ViewLabel(ExportRequest::Circuit circuit, Integer marked, Integer view, Language language);

// The worlds of one view in the handout's language: "worlds 21–24 of 64".
QString WorldsLabel(ExportRequest::Circuit circuit, Integer view, Language language);

// How many views a run has: 4 for CZ, 16 for CX.
int ViewCount(ExportRequest::Circuit circuit);
// The two bits of end state t (0..3), the first qubit's first: "10".
QString BasisBits(int t);
// A multiple of a power of two's inverse as a short exact decimal: -1, 0, 0.25, 0.0625.
QString ExactDecimal(double value);

}  // namespace velmora
