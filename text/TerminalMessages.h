// SPDX-License-Identifier: Apache-2.0
// The lines that velmora-export and velmora write on standard error when something fails, in
// the reader's language: each without the program's name, which leads every line as it is.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "text/Phrase.h"

namespace velmora {

// Why a file could not be written.
struct WriteFailure {
  enum class Kind {
    System,         // error alone
    ReadingOnly,    // error: descriptor (0 for standard input) is open for reading only
    NotPutBack,     // error, and the old content could not be put back
    FolderRefuses,  // error, to make files in folder
    StickyFolder,   // error, to replace another user's file in the sticky folder folder
    Words,          // words: a reason as another library gives it, for no error it names
  };
  Kind kind = Kind::System;
  int error = 0;  // an errno value
  int descriptor = 0;
  std::string folder;  // UTF-8, as it may be shown
  std::string words;
};

// An errno value in words: the system's English, or its translation; one the table lacks by
// its number and the C library's English.
std::string SystemReason(const Translator& words, int error);
// The whole reason of a failure; system, when given, words its error in place of SystemReason.
std::string FailureReason(const Translator& words, const WriteFailure& failure,
                          std::string_view system = {});

// velmora-export's lines. Paths and characters come as they may be shown on a terminal.
std::string CannotWrite(const Translator& words, std::string_view path, std::string_view reason);
// error 0: no reason known.
std::string CannotWriteStandardOutput(const Translator& words, int error);
std::string NameNotUtf8(const Translator& words, std::string_view path);
enum class FontNeed { Handout, Caption };
std::string NoFontFor(const Translator& words, FontNeed need, std::string_view characters,
                      std::string_view install);
std::string CannotMakeHandout(const Translator& words);
std::string CannotMakePng(const Translator& words);
std::string CannotMakePngOfView(const Translator& words, int view);
// After a failed write of every view's picture: which views were written and which were not.
// Empty when none was.
std::string WrittenViews(const Translator& words, int written, int views);

// velmora's lines. place: a display's name, or a platform's when platform is true; cause: the
// toolkit's words.
std::string NoDisplay(const Translator& words);
std::string CannotOpenWindow(const Translator& words, std::string_view place, bool platform,
                             std::string_view cause);
// A scale factor variable's value that Qt would misread, dropped. part: the one screen's factor
// of a list that is wrong; nothing when the whole value is.
std::string ScaleFactorIgnored(const Translator& words, std::string_view variable,
                               std::string_view value, std::optional<std::string_view> part);
std::string NoCaptionFont(const Translator& words, std::string_view install);
std::string MinimalPlatform(const Translator& words);

}  // namespace velmora
