// SPDX-License-Identifier: Apache-2.0
// The folders of killed runs in TMPDIR, removed at the next start; a living run's kept.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/copying/DialogState.h"

namespace velmora {
namespace {

// Plays several runs' leftovers in a private TMPDIR and calls RemoveFoldersOfEndedRuns twice,
// before and after one owner file's lock is released. A folder goes only when its name fits, it
// has an owner file and nobody holds that file's lock.
TEST(RunFoldersTest, OnlyMarkedFoldersOfEndedRunsGo) {
  QTemporaryDir temp;
  ASSERT_TRUE(temp.isValid());
  const QByteArray before = qgetenv("TMPDIR");
  qputenv("TMPDIR", QFile::encodeName(temp.path()));
  const auto make = [&temp](const char* name, bool marked) {
    const QString path = temp.filePath(QString::fromLatin1(name));
    EXPECT_TRUE(QDir().mkpath(path));
    QFile settings(path + QStringLiteral("/QtProject.conf"));
    EXPECT_TRUE(settings.open(QIODevice::WriteOnly));
    if (marked) {
      QFile owner(path + QStringLiteral("/owner"));
      EXPECT_TRUE(owner.open(QIODevice::WriteOnly));
    }
    return path;
  };
  const QString ended = make("velmora-AbC123", true);
  const QString living = make("velmora-xyz789", true);
  const QString unmarked = make("velmora-qqqqqq", false);
  // Has an owner file and no lock, so only its name keeps it: eight characters follow the prefix,
  // not six.
  const QString otherName = make("velmora-settings", true);
  // A living run holds its owner file locked.
  const int fd = ::open(QFile::encodeName(living + QStringLiteral("/owner")).constData(), O_RDONLY);
  ASSERT_GE(fd, 0);
  // An flock lock belongs to this one open of the file, so another open conflicts with it even
  // within the same process.
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);

  EXPECT_EQ(RemoveFoldersOfEndedRuns(), 1);
  EXPECT_FALSE(QDir(ended).exists());
  EXPECT_TRUE(QDir(living).exists());
  EXPECT_TRUE(QDir(unmarked).exists());
  EXPECT_TRUE(QDir(otherName).exists());

  ::close(fd);
  // Closing the descriptor dropped the lock; the count is 1 because the first call already removed
  // the other folder.
  EXPECT_EQ(RemoveFoldersOfEndedRuns(), 1) << "the run ended";
  EXPECT_FALSE(QDir(living).exists());
  qputenv("TMPDIR", before);
}

}  // namespace
}  // namespace velmora
