// SPDX-License-Identifier: Apache-2.0
#include "text/PageTexts.h"

namespace velmora {

// Keeps the page's phrases in one constant array and hands out a view of it. A phrase is found by
// its context and English source together, so the wording here is a key as well as a text. The
// table's caption, input state, world and "%1, %2" phrases are also written out in
// ReadingTableHeadersOf, and a change to one of them has to be made in both places to keep one
// translation.
std::span<const Phrase> PagePhrases() {
  // Static, because the returned span only points at the array and must stay valid after the call.
  static const Phrase kPhrases[] = {
      VELMORA_PHRASE("Page", "Reading, copy and save"),
      VELMORA_PHRASE("Page", "Copy link"),
      VELMORA_PHRASE("Page", "Help (F1)"),
      VELMORA_PHRASE("Page", "Close"),
      VELMORA_PHRASE("Page", "The link %1 names no state of Velmora; the start is shown."),
      VELMORA_PHRASE("Page", "This page may not fill the screen here."),
      VELMORA_PHRASE("Page",
                     "The browser did not let the page copy the table; select it and copy."),
      VELMORA_PHRASE(
          "Page", "The browser does not let the page copy a picture; %1 was downloaded instead."),
      VELMORA_PHRASE("Page", "The picture could not be copied."),
      VELMORA_PHRASE("Page", "%1 saved"),
      VELMORA_PHRASE("Page",
                     "%1 was not saved: this page's frame does not allow downloads. Open the page "
                     "in a tab of its own to save."),
      VELMORA_PHRASE("Page", "Link copied"),
      VELMORA_PHRASE("Page", "The link: %1"),
      VELMORA_PHRASE("Page", "%1 circuit"),
      VELMORA_PHRASE("Page", "View %1 of %2"),
      // The table as assistive technology reads it: its caption, its headings and its lines.
      VELMORA_PHRASE("Page",
                     "The %1 run's table, marked state %2: each end state's sign in every world, "
                     "then its sum, amplitude and probability"),
      VELMORA_PHRASE("Page", "Input state %1"),
      VELMORA_PHRASE("Page", "Input state %1, first Hadamard branch %2"),
      VELMORA_PHRASE("Page", "World %1"),
      VELMORA_PHRASE("Page", "End state %1, signs %2, sum %3"),
      // Two groups of a line's signs, one after the other.
      VELMORA_PHRASE("Page", "%1, %2"),
  };
  // The span takes its length from the array, so a phrase added above needs no count changed.
  return kPhrases;
}

}  // namespace velmora
