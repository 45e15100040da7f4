/*
 * Reports on err that pictures are unavailable and returns 1.
 */
#include "tools/PictureExport.h"

namespace velmora {

int WritePicture(const ExportRequest&, std::ostream&, std::ostream& err) {
  err << "velmora-export: pictures are not available yet\n";
  return 1;
}

}  // namespace velmora
