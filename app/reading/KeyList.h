// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QString>

#include "text/HelpPage.h"

namespace velmora {

// The key list is the text layer's (KeyList, KeyUse). The keys as the reader's keyboard names
// them, and what they do, in the language in use.
QString ShownKeys(const KeyUse& use);
QString ShownUse(const KeyUse& use);

}  // namespace velmora
