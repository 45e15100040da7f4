// SPDX-License-Identifier: Apache-2.0
#include "tools/Export.h"

#include <string>

#include "export/Output.h"
#include "export/PictureExport.h"
#include "export/TextExport.h"
#include "tools/ExportArguments.h"

namespace velmora {

int RunExport(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err) {
  const ParsedArguments parsed = ParseExportArguments(arguments);
  if (std::holds_alternative<ShowUsage>(parsed))
    return WriteOutput(std::string(ExportUsage()), "-", out, err);
  if (std::holds_alternative<ShowVersion>(parsed))
    return WriteOutput(ExportVersion(), "-", out, err);
  if (const auto* bad = std::get_if<BadArguments>(&parsed)) {
    err << "velmora-export: " << bad->problem
        << "\nTry 'velmora-export --help' for more information.\n";
    return kExportBadArguments;
  }
  const auto& request = std::get<ExportRequest>(parsed);
  switch (request.command) {
    case ExportRequest::Command::Table:
      // Bytes as they are: the table keeps its CR LF and gets nothing added.
      return WriteOutput(StateTableText(request.circuit, request.marked), "-", out, err);
    case ExportRequest::Command::Worlds:
      return WriteOutput(WorldsCsv(request.circuit, request.marked), "-", out, err);
    case ExportRequest::Command::Picture:
      return WritePicture(request, out, err);
  }
  return kExportBadArguments;
}

}  // namespace velmora
