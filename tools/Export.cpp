#include "tools/Export.h"

#include <string>

#include "tools/ExportArguments.h"
#include "tools/PictureExport.h"
#include "tools/TextExport.h"

namespace velmora {

namespace {

constexpr int kDone = 0;
constexpr int kNotWritten = 1;
constexpr int kBadArguments = 2;

// Bytes as they are: the table keeps its CR LF and gets nothing added.
int WriteText(const std::string& text, std::ostream& out, std::ostream& err) {
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.flush();
  if (!out) {
    err << "velmora-export: cannot write to standard output\n";
    return kNotWritten;
  }
  return kDone;
}

}  // namespace

int RunExport(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err) {
  const ParsedArguments parsed = ParseExportArguments(arguments);
  if (std::holds_alternative<ShowUsage>(parsed))
    return WriteText(std::string(ExportUsage()), out, err);
  if (const auto* bad = std::get_if<BadArguments>(&parsed)) {
    err << "velmora-export: " << bad->problem << '\n' << ExportUsage();
    return kBadArguments;
  }
  const auto& request = std::get<ExportRequest>(parsed);
  switch (request.command) {
    case ExportRequest::Command::Table:
      return WriteText(StateTableText(request.circuit, request.marked), out, err);
    case ExportRequest::Command::Worlds:
      return WriteText(WorldsCsv(request.circuit, request.marked), out, err);
    case ExportRequest::Command::Picture:
      return WritePicture(request, out, err);
  }
  return kBadArguments;
}

}  // namespace velmora
