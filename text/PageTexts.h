// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <span>

#include "text/Phrase.h"

namespace velmora {

// The page's own texts, which the window has no use for: its row of buttons, its notes and the
// results its commands say in its status line. The page asks for each by its English source in
// the context "Page"; listed here, they are translated with the window's texts.
std::span<const Phrase> PagePhrases();

}  // namespace velmora
