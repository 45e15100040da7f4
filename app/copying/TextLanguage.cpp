// SPDX-License-Identifier: Apache-2.0
#include "app/copying/TextLanguage.h"

#include "app/reading/ReadingAids.h"

namespace velmora {

// Maps the reading aids' current text language to the handout's: Japanese stays Japanese, any
// other becomes English; without aids the desktop's language decides.
HandoutLanguage TextLanguageOf(const Form1& form) {
  if (ReadingAids* aids = ReadingAidsOf(form)) {
    return aids->Translation().Current().text == Language::Japanese ? HandoutLanguage::Japanese
                                                                    : HandoutLanguage::English;
  }
  return DesktopHandoutLanguage();
}

}  // namespace velmora
