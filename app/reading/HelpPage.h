// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace velmora {

// The text layer's help page (text/HelpPage.h) for the window, through Qt's translation.
struct HelpPageParts {
  // The image of a picture, with its translated description.
  std::function<QString(const QString& name, const QString& description)> picture;
  QString table;  // HTML for {table}
  QString keys;   // HTML for {keys}
  // A button's caption as shown, for {caption NAME}.
  std::function<QString(const QString& button)> caption;
};

QString HelpPageTemplate();

// The page in the language in use: every text through the translation, context "HelpPage".
QString FillHelpPage(const QString& page, const HelpPageParts& parts);

// The texts that FillHelpPage translates, in the order of the page.
QStringList HelpPageTexts(const QString& page);

}  // namespace velmora
