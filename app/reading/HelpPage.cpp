// SPDX-License-Identifier: Apache-2.0
#include "app/reading/HelpPage.h"

#include "export/QtTranslation.h"
#include "text/HelpPage.h"

namespace velmora {

// Carries the help page between the window's QString and the text layer's std::string.
// FillHelpPage wraps the caller's two callbacks, so that names go in as QString and answers come
// back as UTF-8.
QString HelpPageTemplate() {
  return FromText(std::string(HelpTemplate()));
}

QString FillHelpPage(const QString& page, const HelpPageParts& parts) {
  HelpParts text;
  // A view need not end in a null, so its size is passed too. The lambda holds parts by reference
  // and serves only during this call.
  text.picture = [&parts](std::string_view name, std::string_view description) {
    return parts
        .picture(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())),
                 QString::fromUtf8(description.data(), static_cast<qsizetype>(description.size())))
        .toStdString();
  };
  text.table = parts.table.toStdString();
  text.keys = parts.keys.toStdString();
  text.caption = [&parts](std::string_view button) {
    return parts.caption(QString::fromUtf8(button.data(), static_cast<qsizetype>(button.size())))
        .toStdString();
  };
  return FromText(FillHelpPage(InstalledTranslation(), page.toStdString(), text));
}

QStringList HelpPageTexts(const QString& page) {
  QStringList texts;
  for (const std::string& text : HelpTexts(page.toStdString())) {
    texts << FromText(text);
  }
  return texts;
}

}  // namespace velmora
