// SPDX-License-Identifier: Apache-2.0
#include "export/TableHtml.h"

#include <QCoreApplication>

#include "sim/Circuits.h"
#include "sim/StateTable.h"

namespace velmora {

namespace {

QString Cell(const char* tag, const QString& text) {
  return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), text);
}

template <std::size_t Groups>
QString Html(const EndSigns<Groups>& signs, Language language) {
  auto Tr = [language](const char* source) { return HandoutTr(language, source); };
  QString html =
      QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><table border=\"1\">\n<tr>");
  html += Cell("th", Tr(QT_TRANSLATE_NOOP("Handout", "End state")));
  for (std::size_t g = 0; g < Groups; ++g) {
    const int first = static_cast<int>(4 * g + 1);
    html += QStringLiteral("<th colspan=\"4\">") +
            Tr(QT_TRANSLATE_NOOP("Handout", "Worlds %1\u2013%2")).arg(first).arg(first + 3) +
            QStringLiteral("</th>");
  }
  html += Cell("th", Tr(QT_TRANSLATE_NOOP("Handout", "Sum"))) + QStringLiteral("</tr>\n");
  for (std::size_t t = 0; t < 4; ++t) {
    // The state as a ket, which no spreadsheet reads as a number (00 and 01 would be 0 and 1);
    // then a cell for each sign, so that a row can be summed.
    const std::string_view basis = BasisText(static_cast<int>(t));
    html +=
        QStringLiteral("<tr>") +
        Cell("th",
             QStringLiteral("|%1\u27e9").arg(QString::fromLatin1(basis.data(), std::ssize(basis))));
    for (const auto& group : signs[t]) {
      for (Integer sign : group) html += Cell("td", QString::number(sign));
    }
    html += Cell("td", QString::number(EndStateSum(signs, t))) + QStringLiteral("</tr>\n");
  }
  return html + QStringLiteral("</table></body></html>\n");
}

}  // namespace

QString StateTableHtml(const CzWorldCodes& czWorldCodes, Language language) {
  return Html(CzEndBranchSigns(czWorldCodes), language);
}

QString StateTableHtml(const CxWorldCodes& cxWorldCodes, Language language) {
  return Html(CxEndBranchSigns(cxWorldCodes), language);
}

}  // namespace velmora
