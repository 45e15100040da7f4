// SPDX-License-Identifier: Apache-2.0
#include "form/Controls.h"

namespace velmora {

namespace {

constexpr bool InTabOrder() {
  for (std::size_t i = 0; i < kControls.size(); ++i) {
    if (IndexOf(kControls[i].control) != i) return false;
  }
  return true;
}
// LayoutOf looks a control up by its place in the table.
static_assert(InTabOrder());

}  // namespace

}  // namespace velmora
