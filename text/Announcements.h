// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "sim/Types.h"
#include "text/Phrase.h"

namespace velmora {

// What a screen reader says once a command is done: its result, once and briefly, in sentences
// without line breaks, brackets or symbols that a voice reads out. The window and the page say
// the same.

// What of a window's state its announcements tell.
struct ShownChoices {
  Byte circuitKind = 0;
  Integer markedState = 0;
  bool runOnDisplay = false;
  Integer view = 0;              // of the run on display
  std::array<int, 4> sums = {};  // each end state's sign sum, of the run on display
};

// The announcement of the command that turned before into after; empty when nothing a reader
// hears changed. A new run is told with its sums and its first view, a new circuit with what it
// resets, a new marked state or view alone.
std::string AnnounceCommand(const Translator& words, const ShownChoices& before,
                            const ShownChoices& after);

// The parts it is made of, for a front end that knows which command ran.
std::string AnnounceCircuit(const Translator& words, Byte circuitKind);
std::string AnnounceMarkedState(const Translator& words, Integer markedState);
std::string AnnounceRun(const Translator& words, const ShownChoices& shown);
std::string AnnounceView(const Translator& words, Byte circuitKind, Integer view);
// A line of the table reached by the caret: its end state, sum, amplitude and probability, the
// row's header that its numbers alone do not say.
std::string AnnounceTableLine(const Translator& words, const ShownChoices& shown, int line);
// A copy to the clipboard: of the table, or of a picture named as its accessible name.
std::string AnnounceTableCopied(const Translator& words);
// A heading of the help reached from the keyboard.
std::string AnnounceHeading(const Translator& words, std::string_view heading);
std::string AnnouncePictureCopied(const Translator& words, const std::string& picture);

// A text of several lines as one line for speech: each line that does not end its sentence gets
// a full stop in the reader's language, the line breaks become blanks.
std::string OneLine(const Translator& words, std::string_view text);

// The current choice a button changes, for its accessible description: "Now: CZ circuit."
std::string DescribeCircuitChoice(const Translator& words, Byte circuitKind);
std::string DescribeMarkedChoice(const Translator& words, Integer markedState);

}  // namespace velmora
