// SPDX-License-Identifier: Apache-2.0
// The copied table's HTML as LibreOffice Calc reads it: one number per sign, the end states as
// text, and a formula over a row's signs that gives the window's sum.
#include <gtest/gtest.h>

#include "RunProgram.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cstdlib>
#include <string>
#include <vector>

#include "export/TableHtml.h"
#include "sim/CxCircuit.h"
#include "sim/CzCircuit.h"
#include "sim/StateTable.h"

namespace velmora {
namespace {

struct Cell {
  QString type;  // office:value-type: "float", "string"
  QString value;
  QString text;
};
using Sheet = std::vector<std::vector<Cell>>;

// Calc, headless, with a profile of its own: converts file into format in the same folder.
// HTML is opened as a spreadsheet would paste it, not as a web page.
bool Convert(const QTemporaryDir& folder, const QString& file, const char* format) {
  const std::string filter =
      file.endsWith(QLatin1String(".html")) ? "--infilter='HTML (StarCalc)' " : "";
  const std::string command =
      "cd '" + folder.path().toStdString() + "' && soffice -env:UserInstallation=file://" +
      folder.path().toStdString() + "/profile --headless " + filter + "--convert-to " + format +
      " '" + file.toStdString() + "' >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

QString Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool Write(const QString& path, const QString& text) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

// The first table of a flat ODS document, cells repeated as Calc compresses them.
Sheet Cells(const QString& fods) {
  Sheet sheet;
  QXmlStreamReader xml(fods);
  int tables = 0;
  while (!xml.atEnd() && tables < 2) {
    xml.readNext();
    if (!xml.isStartElement()) {
      if (xml.isEndElement() && xml.name() == QLatin1String("table")) ++tables;
      continue;
    }
    if (xml.name() == QLatin1String("table")) ++tables;
    if (xml.name() == QLatin1String("table-row")) sheet.emplace_back();
    if (xml.name() == QLatin1String("table-cell") && !sheet.empty()) {
      const auto attributes = xml.attributes();
      Cell cell{attributes.value(QLatin1String("office:value-type")).toString(),
                attributes.value(QLatin1String("office:value")).toString(),
                {}};
      const int repeated =
          std::max(1, attributes.value(QLatin1String("table:number-columns-repeated")).toInt());
      cell.text = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
      for (int i = 0; i < repeated; ++i) sheet.back().push_back(cell);
    }
  }
  return sheet;
}

// A spreadsheet's column name: 1 is B, 64 is BM.
QString Column(int index) {
  QString name;
  for (int n = index + 1; n > 0; n = (n - 1) / 26) name.prepend(QChar('A' + (n - 1) % 26));
  return name;
}

template <std::size_t Groups>
void ExpectCalcReads(const QString& html, const EndSigns<Groups>& signs) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  ASSERT_TRUE(Write(folder.filePath(QStringLiteral("table.html")), html));
  ASSERT_TRUE(Convert(folder, QStringLiteral("table.html"), "fods"));
  const QString fods = Read(folder.filePath(QStringLiteral("table.fods")));
  const Sheet sheet = Cells(fods);
  ASSERT_GE(sheet.size(), 5u) << fods.left(2000).toStdString();
  const int count = static_cast<int>(4 * Groups);
  for (std::size_t t = 0; t < 4; ++t) {
    SCOPED_TRACE(t);
    const std::vector<Cell>& row = sheet[t + 1];
    ASSERT_GE(row.size(), static_cast<std::size_t>(count) + 2);
    EXPECT_EQ(row[0].type, QStringLiteral("string"));
    EXPECT_EQ(row[0].text, QStringLiteral("|%1%2\u27e9").arg(t / 2).arg(t % 2));
    for (int i = 0; i < count; ++i) {
      EXPECT_EQ(row[static_cast<std::size_t>(i) + 1].type, QStringLiteral("float")) << i;
      EXPECT_EQ(row[static_cast<std::size_t>(i) + 1].value.toInt(), signs[t][i / 4][i % 4]) << i;
    }
  }
  // A sum over each row's signs, as a teacher would write it, worked out by Calc.
  QString withSums = fods;
  qsizetype at = 0;
  for (int r = 1; r <= 5; ++r) {
    at = withSums.indexOf(QStringLiteral("</table:table-row>"), at);
    ASSERT_GE(at, 0);
    if (r >= 2) {
      const QString row = QString::number(r);
      const QString formula = QStringLiteral("<table:table-cell table:formula=\"of:=SUM([.B") +
                              row + QStringLiteral(":.") + Column(count) + row +
                              QStringLiteral("])\"/>");
      withSums.insert(at, formula);
      at += formula.size();
    }
    at += 1;
  }
  ASSERT_TRUE(Write(folder.filePath(QStringLiteral("sums.fods")), withSums));
  ASSERT_TRUE(
      Convert(folder, QStringLiteral("sums.fods"), "csv:\"Text - txt - csv (StarCalc)\":44,34,76"));
  const QStringList lines = Read(folder.filePath(QStringLiteral("sums.csv")))
                                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_GE(lines.size(), 5);
  for (std::size_t t = 0; t < 4; ++t) {
    const QStringList fields = lines[static_cast<qsizetype>(t) + 1].split(QLatin1Char(','));
    EXPECT_EQ(fields.back().trimmed().toInt(), EndStateSum(signs, t)) << "the formula's sum";
    EXPECT_EQ(fields[fields.size() - 2].trimmed().toInt(), EndStateSum(signs, t)) << "the sum";
  }
}

TEST(TableHtmlCalcTest, OneSignPerCellStatesAsTextAndRowsThatSum) {
  ExpectCalcReads(StateTableHtml(CxWorldsFor(0), Language::English),
                  CxEndBranchSigns(CxWorldsFor(0)));
  ExpectCalcReads(StateTableHtml(CzWorldsFor(6), Language::Japanese),
                  CzEndBranchSigns(CzWorldsFor(6)));
}

}  // namespace
}  // namespace velmora
