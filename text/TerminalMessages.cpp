// SPDX-License-Identifier: Apache-2.0
#include "text/TerminalMessages.h"

#include <locale.h>
#include <string.h>

#include <cerrno>

namespace velmora {

namespace {

// The reasons a write can fail for, in the C library's English.
struct Reason {
  int error;
  Phrase phrase;
};
// SystemReason looks through this table from the top and takes the first equal code. A code that
// is not here still gets a message, with its number and the C library's words.
const Reason kReasons[] = {
    {ENOENT, VELMORA_PHRASE("Terminal", "No such file or directory")},
    {ENOTDIR, VELMORA_PHRASE("Terminal", "Not a directory")},
    {EISDIR, VELMORA_PHRASE("Terminal", "Is a directory")},
    {EACCES, VELMORA_PHRASE("Terminal", "Permission denied")},
    {EPERM, VELMORA_PHRASE("Terminal", "Operation not permitted")},
    {EROFS, VELMORA_PHRASE("Terminal", "Read-only file system")},
    {ENOSPC, VELMORA_PHRASE("Terminal", "No space left on device")},
    {EDQUOT, VELMORA_PHRASE("Terminal", "Disk quota exceeded")},
    {EFBIG, VELMORA_PHRASE("Terminal", "File too large")},
    {ENAMETOOLONG, VELMORA_PHRASE("Terminal", "File name too long")},
    {ELOOP, VELMORA_PHRASE("Terminal", "Too many levels of symbolic links")},
    {EPIPE, VELMORA_PHRASE("Terminal", "Broken pipe")},
    {EBADF, VELMORA_PHRASE("Terminal", "Bad file descriptor")},
    {EIO, VELMORA_PHRASE("Terminal", "Input/output error")},
    {ETXTBSY, VELMORA_PHRASE("Terminal", "Text file busy")},
    {EBUSY, VELMORA_PHRASE("Terminal", "Device or resource busy")},
    {EEXIST, VELMORA_PHRASE("Terminal", "File exists")},
    {EMFILE, VELMORA_PHRASE("Terminal", "Too many open files")},
    {ENXIO, VELMORA_PHRASE("Terminal", "No such device or address")},
    {EINVAL, VELMORA_PHRASE("Terminal", "Invalid argument")},
    {EXDEV, VELMORA_PHRASE("Terminal", "Invalid cross-device link")},
    {ENOMEM, VELMORA_PHRASE("Terminal", "Cannot allocate memory")},
};

}  // namespace

// Gives the reader's words for an errno value: a listed code is translated whole, while for
// another only the frame "system error %1 (%2)" is translated and the reason inside it stays
// English. The C locale is made at the first unlisted code and kept for later ones.
std::string SystemReason(const Translator& words, int error) {
  for (const Reason& reason : kReasons) {
    if (reason.error == error) return words(reason.phrase);
  }
  // The C library's English, not the locale's: the reader's language is chosen here.
  static const locale_t kC = newlocale(LC_ALL_MASK, "C", locale_t{});
  // newlocale gives a zero locale_t when it fails, and strerror_l must not be called with that;
  // the message then has "?" for the reason but still carries the number.
  return Say(words, VELMORA_PHRASE("Terminal", "system error %1 (%2)"),
             {std::to_string(error), kC != locale_t{} ? strerror_l(error, kC) : "?"});
}

// Words the reason for a failed write, ready to be the second argument of CannotWrite. Most kinds
// wrap the system's reason in a longer phrase: "Permission denied" with FolderRefuses and the
// folder /srv becomes "Permission denied to make files in the folder /srv".
std::string FailureReason(const Translator& words, const WriteFailure& failure,
                          std::string_view systemWords) {
  // The caller's systemWords, when not empty, take the place of the text for failure.error and go
  // in as they are, untranslated.
  const std::string system =
      systemWords.empty() ? SystemReason(words, failure.error) : std::string(systemWords);
  // There is no default: System leaves the switch for the plain reason at the end, and each other
  // kind returns its own sentence. A new kind without a case would give the plain reason too.
  switch (failure.kind) {
    case WriteFailure::Kind::System:
      break;
    case WriteFailure::Kind::ReadingOnly:
      // Descriptor 0 is standard input and is named so; another is given by its number.
      return failure.descriptor == 0
                 ? Say(words,
                       VELMORA_PHRASE("Terminal", "%1: standard input is open for reading only"),
                       {system})
                 : Say(words,
                       VELMORA_PHRASE("Terminal", "%1: descriptor %2 is open for reading only"),
                       {system, std::to_string(failure.descriptor)});
    case WriteFailure::Kind::NotPutBack:
      return Say(words, VELMORA_PHRASE("Terminal", "%1, and the old content could not be put back"),
                 {system});
    case WriteFailure::Kind::FolderRefuses:
      return Say(words, VELMORA_PHRASE("Terminal", "%1 to make files in the folder %2"),
                 {system, failure.folder});
    case WriteFailure::Kind::StickyFolder:
      return Say(
          words,
          VELMORA_PHRASE("Terminal", "%1 to replace another user's file in the sticky folder %2"),
          {system, failure.folder});
    // These words are the whole reason, so the system's text worked out above is not used.
    case WriteFailure::Kind::Words:
      return failure.words;
  }
  return system;
}

std::string CannotWrite(const Translator& words, std::string_view path, std::string_view reason) {
  // The path and the reason go in during one pass, so a path such as "a%2.png" is shown unchanged.
  return Say(words, VELMORA_PHRASE("Terminal", "cannot write %1: %2"), {path, reason});
}

std::string CannotWriteStandardOutput(const Translator& words, int error) {
  // Zero means that no error code is known, so the message ends without a reason instead of naming
  // a system error 0.
  if (error == 0) return words(VELMORA_PHRASE("Terminal", "cannot write to standard output"));
  return Say(words, VELMORA_PHRASE("Terminal", "cannot write to standard output: %1"),
             {SystemReason(words, error)});
}

std::string NameNotUtf8(const Translator& words, std::string_view path) {
  // Fill copies the path byte by byte, so its invalid bytes are still in the message that this
  // returns.
  return Say(words,
             VELMORA_PHRASE("Terminal",
                            "cannot write %1: the name is not valid UTF-8, and a file of another "
                            "name is not written"),
             {path});
}

std::string NoFontFor(const Translator& words, FontNeed need, std::string_view characters,
                      std::string_view install) {
  // Each need has a whole sentence of its own, which a translation can word freely; a need other
  // than Handout gets the caption's.
  return need == FontNeed::Handout
             ? Say(words,
                   VELMORA_PHRASE("Terminal",
                                  "no installed font has the handout's characters %1; install %2"),
                   {characters, install})
             : Say(words,
                   VELMORA_PHRASE("Terminal",
                                  "no installed font has the caption's characters %1; install %2"),
                   {characters, install});
}

std::string CannotMakeHandout(const Translator& words) {
  return words(VELMORA_PHRASE("Terminal", "cannot make the PDF handout"));
}

std::string CannotMakePng(const Translator& words) {
  return words(VELMORA_PHRASE("Terminal", "cannot make the PNG image"));
}

std::string CannotMakePngOfView(const Translator& words, int view) {
  return Say(words, VELMORA_PHRASE("Terminal", "cannot make the PNG image of view %1"),
             {std::to_string(view)});
}

// Tells which views were written before a failure and which were not. Views are written in order
// from 0, so the count is also the number of the first one left out. With 3 of 4 written it says
// "views 0 to 2 were written; view 3 was not". The count must be below views, since the second
// half names at least one view.
std::string WrittenViews(const Translator& words, int written, int views) {
  // With nothing written there is nothing to add, and the caller gets an empty string.
  if (written <= 0) return {};
  const auto number = [](int view) { return std::to_string(view); };
  const std::string done =
      written == 1 ? Say(words, VELMORA_PHRASE("Terminal", "view %1 was written"), {number(0)})
                   : Say(words, VELMORA_PHRASE("Terminal", "views %1 to %2 were written"),
                         {number(0), number(written - 1)});
  // One view is left when the count equals the last view's number; with 1 of 16 written the range
  // is 1 to 15. The phrase's comment is part of its translation key, so changing it loses the
  // translation.
  const std::string left =
      written == views - 1
          ? Say(words, VELMORA_PHRASE3("Terminal", "view %1 was not", "written"), {number(written)})
          : Say(words, VELMORA_PHRASE3("Terminal", "views %1 to %2 were not", "written"),
                {number(written), number(views - 1)});
  return Say(words, VELMORA_PHRASE3("Terminal", "%1; %2", "what was written; what was not"),
             {done, left});
}

std::string NoDisplay(const Translator& words) {
  return words(VELMORA_PHRASE("Terminal", "no display to open the window on (DISPLAY is not set)"));
}

std::string CannotOpenWindow(const Translator& words, std::string_view place, bool platform,
                             std::string_view cause) {
  // The X11 plugin's own words for the commonest cause, said in the reader's.
  constexpr std::string_view kNoConnection = "could not connect to display ";
  // Starts as a copy of the cause, so a cause that does not match the known opening is passed on
  // in its own words.
  std::string said(cause);
  if (cause.starts_with(kNoConnection)) {
    // Only what follows the opening is kept, here the display's name: "could not connect to
    // display :0" gives ":0". If nothing follows, substr gives an empty name and does not throw.
    said = Say(words, VELMORA_PHRASE("Terminal", "could not connect to display %1"),
               {cause.substr(kNoConnection.size())});
  }
  // The flag says what place names: a platform when true, a display when false.
  return platform
             ? Say(words,
                   VELMORA_PHRASE("Terminal", "cannot open the window on the %1 platform: %2"),
                   {place, said})
             : Say(words, VELMORA_PHRASE("Terminal", "cannot open the window on display %1: %2"),
                   {place, said});
}

// Reports a scale setting that is ignored. Without a part the whole value is at fault; with one
// the message quotes both, as in '1;abc' holds 'abc'.
std::string ScaleFactorIgnored(const Translator& words, std::string_view variable,
                               std::string_view value, std::optional<std::string_view> part) {
  // Tests whether a part was given, not whether it has text: an empty part still takes the second
  // sentence and is quoted as ''.
  if (!part) {
    return Say(words, VELMORA_PHRASE("Terminal", "%1 '%2' is not a number from 0.5 to 12; ignored"),
               {variable, value});
  }
  return Say(words,
             VELMORA_PHRASE("Terminal",
                            "%1 '%2' holds '%3', which is not a number from 0.5 to 12; ignored"),
             {variable, value, *part});
}

std::string NoCaptionFont(const Translator& words, std::string_view install) {
  // What to install comes from the caller and is put in untranslated.
  return Say(words,
             VELMORA_PHRASE("Terminal",
                            "no installed font has the Japanese captions' characters; install %1"),
             {install});
}

std::string MinimalPlatform(const Translator& words) {
  return words(VELMORA_PHRASE("Terminal", "the minimal platform draws no text"));
}

}  // namespace velmora
