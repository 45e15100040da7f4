// SPDX-License-Identifier: Apache-2.0
#include "tools/Export.h"

#include <sys/stat.h>

#include <QGuiApplication>
#include <cerrno>
#include <memory>
#include <string>

#include "export/Caption.h"
#include "export/FontCoverage.h"
#include "export/Handout.h"
#include "export/HandoutText.h"
#include "export/Output.h"
#include "export/Paper.h"
#include "export/PictureExport.h"
#include "export/Printable.h"
#include "export/StageTable.h"
#include "export/TextExport.h"
#include "export/ViewPattern.h"
#include "text/TerminalMessages.h"
#include "text/TerminalText.h"
#include "tools/ExportArguments.h"
#include "tools/ExportUsage.h"
#include "tools/RuntimeFolder.h"

namespace velmora {

namespace {

// Text needs the font database, which comes with a GUI application; the offscreen platform needs
// no display. The runtime folder outlives the application.
struct GuiForText {
  GuiForText() {
    if (QGuiApplication::instance() != nullptr) return;
    static int argc = 3;
    static char name[] = "velmora-export", platform[] = "-platform", offscreen[] = "offscreen";
    static char* argv[] = {name, platform, offscreen, nullptr};
    runtime = std::make_unique<RuntimeFolder>();
    gui = std::make_unique<QGuiApplication>(argc, argv);
  }
  std::unique_ptr<RuntimeFolder> runtime;
  std::unique_ptr<QGuiApplication> gui;
};

// Nothing is written when characters would come out as empty boxes.
int NoFont(FontNeed need, const QString& missing, std::ostream& err, const Translator& words) {
  constexpr qsizetype kShown = 12;
  const QString shown =
      missing.size() > kShown ? missing.left(kShown) + QStringLiteral("…") : missing;
  SayProblem(err, NoFontFor(words, need, Printable(shown.toStdString()), kFontInstallPackage));
  return kExportNotWritten;
}

// The language of the messages: --language's, wherever it stands, else the locale's, read
// before Qt starts.
Language MessagesOf(std::span<const std::string_view> arguments) {
  for (std::size_t at = 0; at + 1 < arguments.size(); ++at) {
    if (arguments[at] != "--language") continue;
    if (const auto language = LanguageNamed(arguments[at + 1])) return *language;
  }
  return MessageLanguage();
}

// Every caption the request draws: one for each view of --view all.
QString CaptionsOf(const ExportRequest& request) {
  if (!request.allViews) return PictureCaption(request);
  QString captions;
  ExportRequest one = request;
  one.allViews = false;
  for (int view = 0; view < CircuitOf(request.circuit).views; ++view) {
    one.view = static_cast<Integer>(view);
    captions += PictureCaption(one);
  }
  return captions;
}

HandoutRequest HandoutOf(const ExportRequest& request) {
  HandoutRequest handout;
  handout.circuit = request.circuit;
  handout.marked = request.marked;
  handout.language = HandoutLanguageOf(request);
  handout.views = request.views;
  handout.stripsPerPage = request.stripsPerPage;
  handout.worksheet = request.worksheet;
  return handout;
}

QPageSize::PageSizeId PaperOf(const ExportRequest& request) {
  switch (request.paper) {
    case ExportRequest::Paper::A4:
      return QPageSize::A4;
    case ExportRequest::Paper::Letter:
      return QPageSize::Letter;
    // Leaves the switch, so that the paper comes from the locale below.
    case ExportRequest::Paper::Locale:
      break;
  }
  return LocalePaper(PaperLocale());
}

int WriteHandout(const ExportRequest& request, std::ostream& out, std::ostream& err,
                 const Translator& words) {
  const GuiForText gui;
  QString missing;
  const auto pdf = HandoutPdf(HandoutOf(request), PaperOf(request), &missing);
  if (!missing.isEmpty()) return NoFont(FontNeed::Handout, missing, err, words);
  if (!pdf) {
    SayProblem(err, CannotMakeHandout(words));
    return kExportNotWritten;
  }
  return WriteOutput(*pdf, request.output, out, err, words);
}

// The folders of every view's file are checked before any picture is drawn: drawing sixteen at a
// large scale takes seconds, for a folder that is not there.
bool FoldersExist(const ExportRequest& request, std::ostream& err, const Translator& words) {
  const int views = CircuitOf(request.circuit).views;
  for (int view = 0; view < views; ++view) {
    const std::string output = OutputForView(request.output, view);
    const std::size_t slash = output.rfind('/');
    if (slash == std::string::npos) continue;
    const std::string folder = slash == 0 ? "/" : output.substr(0, slash);
    struct stat info {};
    const int reason = ::stat(folder.c_str(), &info) != 0 ? errno
                       : !S_ISDIR(info.st_mode)           ? ENOTDIR
                                                          : 0;
    if (reason != 0) {
      SayProblem(err, CannotWrite(words, Printable(output), SystemReason(words, reason)));
      return false;
    }
  }
  return true;
}

}  // namespace

int RunExport(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err) {
  // The help and the problems in the reader's language.
  const Language messages = MessagesOf(arguments);
  const Translator words = HandoutTranslator(messages);
  const ParsedArguments parsed = ParseExportArguments(arguments, messages);
  if (std::holds_alternative<ShowUsage>(parsed))
    return WriteOutput(std::string(ExportUsage(messages)), "-", out, err, words);
  if (std::holds_alternative<ShowVersion>(parsed))
    return WriteOutput(ExportVersion(), "-", out, err, words);
  if (const auto* bad = std::get_if<BadArguments>(&parsed)) {
    err << "velmora-export: " << bad->problem
        << (messages == Language::Japanese
                ? "\n詳しくは 'velmora-export --help' を見てください。\n"
                : "\nTry 'velmora-export --help' for more information.\n");
    return kExportBadArguments;
  }
  const auto& request = std::get<ExportRequest>(parsed);
  switch (request.command) {
    case ExportRequest::Command::Table:
      // Bytes as they are: the table keeps its CR LF and gets nothing added.
      return WriteOutput(StateTableText(request.circuit, request.marked), "-", out, err, words);
    case ExportRequest::Command::Worlds:
      return WriteOutput(WorldsCsv(request.circuit, request.marked), "-", out, err, words);
    case ExportRequest::Command::Picture: {
      if (request.allViews && !FoldersExist(request, err, words)) return kExportNotWritten;
      const auto gui = request.label ? std::make_unique<GuiForText>() : nullptr;
      // A PNG's caption is drawn here; an SVG's is drawn by its reader, with the reader's fonts.
      if (request.label && request.format == ExportRequest::Format::Png) {
        if (const QString missing = CaptionCharactersWithoutFont(CaptionsOf(request));
            !missing.isEmpty()) {
          return NoFont(FontNeed::Caption, missing, err, words);
        }
      }
      return WritePicture(request, out, err, words);
    }
    case ExportRequest::Command::Handout:
      return WriteHandout(request, out, err, words);
    case ExportRequest::Command::Stages: {
      // The text's run label is the pictures' own, from the translation system.
      const auto gui = request.listing == ExportRequest::Listing::Text
                           ? std::make_unique<GuiForText>()
                           : nullptr;
      return WriteOutput(request.listing == ExportRequest::Listing::Csv
                             ? StagesCsv(request.circuit, request.marked)
                             : StagesText(request.circuit, request.marked),
                         request.output, out, err, words);
    }
  }
  return kExportBadArguments;
}

}  // namespace velmora
