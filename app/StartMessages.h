// SPDX-License-Identifier: Apache-2.0
// The toolkit's messages while the window's toolkit starts.
#pragma once

#include "app/CommandLine.h"
#include "text/Phrase.h"

namespace velmora {

// Holds back the toolkit's messages until EndStartMessages, so that a start that fails (no X
// server, no platform plugin, no graphics device) ends with one line naming where the window
// was to open and why it could not, in words, not with an abort and a core dump.
void CatchStartMessages(const CommandLine& commandLine, const Translator& words = Untranslated);

// Prints the messages held back and lets later ones through as they come.
void EndStartMessages();

}  // namespace velmora
