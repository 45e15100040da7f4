// SPDX-License-Identifier: Apache-2.0
// The manual pages' key lists are the window's: every key of its help, in its order, saying what
// the help says, in English and in Japanese.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <utility>
#include <vector>

#include "QtApp.h"
#include "app/reading/KeyList.h"
#include "app/reading/Language.h"
#include "app/reading/ReadingAids.h"
#include "app/shell/Window.h"

namespace velmora {
namespace {

// A roff line as man shows it: no font changes, break points, joins or escapes.
QString Plain(QString line) {
  line.remove(QRegularExpression(QStringLiteral(R"(\\f[BIRP])")));
  line.remove(QStringLiteral("\\:"));
  line.remove(QStringLiteral("\\c"));
  line.remove(QStringLiteral("\\&"));
  line.replace(QStringLiteral("\\-"), QStringLiteral("-"));
  line.replace(QStringLiteral("\\e"), QStringLiteral("\\"));
  return line;
}

// The keys section's terms: each .TP's keys and the text under them, up to the first paragraph.
std::vector<std::pair<QString, QString>> KeysOfPage(const QString& path, const QString& heading) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
  std::vector<std::pair<QString, QString>> keys;
  qsizetype at = lines.indexOf(QStringLiteral(".SH ") + heading);
  EXPECT_GE(at, 0) << "no section " << heading.toStdString();
  if (at < 0) return keys;
  for (++at; at + 2 < lines.size() && lines[at] == QStringLiteral(".TP"); at += 3) {
    keys.emplace_back(Plain(lines[at + 1]), Plain(lines[at + 2]));
  }
  EXPECT_EQ(lines[at], QStringLiteral(".PP")) << "a key line of a form the test does not know";
  return keys;
}

class ManualKeysTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::EnsureApp(); }
};

TEST_F(ManualKeysTest, EachPagesKeysAreTheHelpsInItsLanguage) {
  const struct {
    const char* page;
    const char* heading;
    Language language;
    const char* fullStop;
  } pages[] = {{VELMORA_MAN_PAGE_EN, "KEYS", Language::English, "."},
               {VELMORA_MAN_PAGE_JA, "キー", Language::Japanese, "。"}};
  Window form;
  for (const auto& page : pages) {
    SCOPED_TRACE(page.page);
    form.Reading().Translation().Apply({page.language, Language::Japanese});
    const auto keys = KeysOfPage(QString::fromUtf8(page.page), QString::fromUtf8(page.heading));
    ASSERT_EQ(keys.size(), KeyList().size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
      const KeyUse& use = KeyList()[i];
      EXPECT_EQ(keys[i].first.toStdString(), use.keys);
      QString said = ShownUse(use);
      if (!said.endsWith(QString::fromUtf8(page.fullStop)))
        said += QString::fromUtf8(page.fullStop);
      EXPECT_EQ(keys[i].second.toStdString(), said.toStdString()) << use.keys;
    }
  }
}

}  // namespace
}  // namespace velmora
