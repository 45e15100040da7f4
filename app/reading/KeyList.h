// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QString>
#include <span>

namespace velmora {

// One line of the key list: keys, in Qt's portable spelling ("Ctrl+Shift+C"; several keys
// separated by ", "), and what they do, the source text of a translation in context "Keys".
struct KeyUse {
  const char* keys;
  const char* what;
};

// Every key the window answers, in the order the help lists them. The help, the manual page and
// the README take their key lists from here.
std::span<const KeyUse> KeyList();

// The keys as the reader's keyboard names them, and what they do, in the language in use.
QString ShownKeys(const KeyUse& use);
QString ShownUse(const KeyUse& use);

}  // namespace velmora
