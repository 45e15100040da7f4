// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <ostream>

#include "tools/ExportRequest.h"

namespace velmora {

// Draws the requested picture and writes it to the file request.output names, or to out when
// that is "-". Problems go to err. Returns the exit status.
int WritePicture(const ExportRequest& request, std::ostream& out, std::ostream& err);

}  // namespace velmora
