// SPDX-License-Identifier: Apache-2.0
#include "tools/Output.h"

#include <fstream>

namespace velmora {

// Writes the bytes to out when output is "-", otherwise to the file of that name, opened in binary
// mode. Flushing or closing comes before the last stream test, so an error in buffered data also
// gives kExportNotWritten.
int WriteOutput(const std::string& bytes, const std::string& output, std::ostream& out,
                std::ostream& err) {
  if (output == "-") {
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      err << "velmora-export: cannot write to standard output\n";
      return kExportNotWritten;
    }
    return kExportDone;
  }
  std::ofstream file(output, std::ios::binary | std::ios::trunc);
  if (file) file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (file) file.close();
  if (!file) {
    err << "velmora-export: cannot write " << output << '\n';
    return kExportNotWritten;
  }
  return kExportDone;
}

}  // namespace velmora
