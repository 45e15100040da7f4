// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "export/HandoutText.h"

namespace velmora {

class Form1;

// The language of the window's texts, for what the window writes in words: the handout, the
// pictures' caption lines and the copied table's headers. The desktop's without the reading aids.
HandoutLanguage TextLanguageOf(const Form1& form);

}  // namespace velmora
