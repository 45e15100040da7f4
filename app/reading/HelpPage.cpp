// SPDX-License-Identifier: Apache-2.0
#include "app/reading/HelpPage.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

namespace velmora {

namespace {

// The same rules as cmake/HelpTexts.cmake, which hands the texts to lupdate.
const QRegularExpression& TextLine() {
  // The body is greedy and the closing tags after it are captured apart, so a td line that also
  // closes its tr yields "td", the text, "td" and the closing tr. Opening and closing names are
  // captured separately, not compared.
  static const QRegularExpression line(
      QStringLiteral("^<(h2|h3|p|li|td)>(.*)</(h2|h3|p|li|td)>((</[a-z0-9]+>)*)$"));
  return line;
}

const QRegularExpression& PictureLine() {
  static const QRegularExpression line(QStringLiteral("^\\{picture ([a-z0-9-]+): (.*)\\}$"));
  return line;
}

// The English text is itself the lookup key, in UTF-8; without a translation it comes back
// unchanged.
QString Translated(const QString& text) {
  const QByteArray source = text.toUtf8();
  return QCoreApplication::translate("HelpPage", source.constData());
}

// Runs after translation, so a translator may move a placeholder within the sentence. Matches are
// sought in the incoming text only: a caption that happens to contain a placeholder is not
// expanded again.
QString FillCaptions(QString text, const HelpPageParts& parts) {
  static const QRegularExpression caption(QStringLiteral("\\{caption ([A-Za-z0-9]+)\\}"));
  QString filled;
  qsizetype done = 0;
  for (auto match = caption.globalMatch(text); match.hasNext();) {
    const QRegularExpressionMatch m = match.next();
    filled += text.mid(done, m.capturedStart() - done);
    filled += parts.caption(m.captured(1)).toHtmlEscaped();
    done = m.capturedEnd();
  }
  // With no placeholder, done is still 0 and this is the whole text.
  return filled + text.mid(done);
}

}  // namespace

// An unreadable resource gives a null string, which FillHelpPage turns into an empty page.
QString HelpPageTemplate() {
  QFile file(QStringLiteral(":/help/help.html"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

QString FillHelpPage(const QString& page, const HelpPageParts& parts) {
  QStringList lines;
  for (const QString& line : page.split(QLatin1Char('\n'))) {
    if (const auto text = TextLine().match(line); text.hasMatch()) {
      // The four-argument arg() substitutes in one pass, so a "%1" inside the translated text
      // stays literal.
      lines << QStringLiteral("<%1>%2</%3>%4")
                   .arg(text.captured(1), FillCaptions(Translated(text.captured(2)), parts),
                        text.captured(3), text.captured(4));
    } else if (const auto picture = PictureLine().match(line); picture.hasMatch()) {
      lines << parts.picture(picture.captured(1), Translated(picture.captured(2)));
    } else {
      QString kept = line;
      kept.replace(QStringLiteral("{table}"), parts.table);
      kept.replace(QStringLiteral("{keys}"), parts.keys);
      lines << kept;
    }
  }
  return lines.join(QLatin1Char('\n'));
}

// Must test lines in the same order as FillHelpPage. The texts keep their caption placeholders,
// since those are part of the lookup key.
QStringList HelpPageTexts(const QString& page) {
  QStringList texts;
  for (const QString& line : page.split(QLatin1Char('\n'))) {
    if (const auto text = TextLine().match(line); text.hasMatch()) {
      texts << text.captured(2);
    } else if (const auto picture = PictureLine().match(line); picture.hasMatch()) {
      texts << picture.captured(2);
    }
  }
  return texts;
}

}  // namespace velmora
