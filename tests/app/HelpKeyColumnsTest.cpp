// SPDX-License-Identifier: Apache-2.0
// The help's key list as a reader scans it: each key stands clear of what it does.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>

#include "QtApp.h"
#include "app/reading/HelpDialog.h"
#include "app/reading/KeyList.h"
#include "app/reading/ReadingAids.h"
#include "app/shell/Window.h"

namespace velmora {
namespace {

QTextTable* KeyTable(QTextDocument& page) {
  for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
    QTextTable* table = QTextCursor(block).currentTable();
    if (table != nullptr && table->columns() == 2 &&
        table->cellAt(0, 0).firstCursorPosition().block().text() == ShownKeys(KeyList()[0])) {
      return table;
    }
  }
  return nullptr;
}

// The right end of the widest line of a block's text, in the page's coordinates.
qreal TextRight(const QTextBlock& block, const QAbstractTextDocumentLayout& layout) {
  qreal right = 0;
  for (int i = 0; i < block.layout()->lineCount(); ++i) {
    const QTextLine line = block.layout()->lineAt(i);
    right = std::max(right, line.x() + line.naturalTextWidth());
  }
  return layout.blockBoundingRect(block).left() + right;
}

TEST(HelpKeyColumnsTest, EveryKeyStandsClearOfWhatItDoes) {
  testing::EnsureApp();
  Window form;
  HelpDialog* help = form.Reading().ShowHelp();
  QTextDocument& page = *help->Page()->document();
  const QTextTable* keys = KeyTable(page);
  ASSERT_NE(keys, nullptr);
  ASSERT_EQ(keys->rows(), static_cast<int>(KeyList().size()));
  const QAbstractTextDocumentLayout& layout = *page.documentLayout();
  // An em at least, in the page's own font, whatever the zoom and the language.
  const qreal gap = QFontInfo(page.defaultFont()).pixelSize();
  for (int row = 0; row < keys->rows(); ++row) {
    const QTextBlock key = keys->cellAt(row, 0).firstCursorPosition().block();
    const QTextBlock use = keys->cellAt(row, 1).firstCursorPosition().block();
    const qreal useLeft = layout.blockBoundingRect(use).left() + use.layout()->lineAt(0).x();
    EXPECT_GE(useLeft - TextRight(key, layout), gap) << key.text().toStdString();
  }
  help->close();
}

}  // namespace
}  // namespace velmora
