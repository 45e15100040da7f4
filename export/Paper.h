// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QLocale>
#include <QPageSize>

namespace velmora {

// The paper a locale prints on: Letter where it is the custom (the United States, Canada,
// Mexico, ...), A4 everywhere else.
QPageSize::PageSizeId LocalePaper(const QLocale& locale);

// The locale that names the user's paper: LC_ALL, else LC_PAPER, else LANG, as the C library
// reads them; "C" and unset give A4's default locale.
QLocale PaperLocale();

}  // namespace velmora
