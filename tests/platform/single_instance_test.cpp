/*
 * SingleInstanceGuard takes a lock at a path, and acquire reports whether this process got it; a
 * second guard on the same path is refused until the first is destroyed. InstanceLockPath maps a
 * program folder to its lock path. The tests require one lock for every spelling of the folder (a
 * trailing separator, a symbolic link, "..") whatever XDG_RUNTIME_DIR holds. The lock must be made
 * inside the folder, which is created if needed, and it must be gone once the guard is. Folders
 * that cannot hold it fall back to another lock, and a lock left by a process that died is taken
 * over.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <optional>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/single_instance.h"

#include "support/scoped_environment.h"

namespace quillory {
namespace {

TEST(SingleInstance, ASecondInstanceIsRefusedWhileTheFirstRuns) {
  QTemporaryDir dir;
  const QString lock = dir.path() + QStringLiteral("/q.lock");
  {
    // first holds the lock until the end of this block, where its destruction lets afterwards
    // acquire it.
    SingleInstanceGuard first(lock);
    ASSERT_TRUE(first.acquire());
    SingleInstanceGuard second(lock);
    EXPECT_FALSE(second.acquire());
  }
  SingleInstanceGuard afterwards(lock);
  EXPECT_TRUE(afterwards.acquire());
}

TEST(SingleInstance, TheLockOfACrashedInstanceIsTakenOver) {
  QTemporaryDir dir;
  const QString lock = dir.path() + QStringLiteral("/q.lock");
  // A forked child is a separate process, so the lock it takes belongs to another process id than
  // the test's.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  // Only the child runs this branch; its exit status reports whether it acquired the lock.
  if (child == 0) {
    SingleInstanceGuard crashed(lock);
    // Dies holding the lock, as a crash would: no destructor runs.
    _exit(crashed.acquire() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  // The lock file outlives the child, so the successful acquire below shows a stale file does not
  // block the next start.
  ASSERT_TRUE(QFileInfo::exists(lock));

  SingleInstanceGuard next(lock);
  EXPECT_TRUE(next.acquire());
}

TEST(SingleInstance, LockPathDependsOnTheProgramFolder) {
  // A trailing separator must not change the path, while different folders must give different
  // locks.
  EXPECT_EQ(InstanceLockPath(QStringLiteral("/a/")), InstanceLockPath(QStringLiteral("/a")));
  EXPECT_NE(InstanceLockPath(QStringLiteral("/a/")), InstanceLockPath(QStringLiteral("/b/")));
}

using ::quillory::testing::ScopedEnvironment;

// However a second program names the folder and whatever session it runs in, it meets the lock of
// the first.
TEST(SingleInstance, EveryWayToTheFolderMeetsTheSameLock) {
  QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("Quillory"));
  ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/DATA")));
  // On Unix QFile::link makes a symbolic link, giving a second name for the same folder.
  ASSERT_TRUE(QFile::link(folder, dir.filePath(QStringLiteral("link"))));
  // Each case names the same folder in another way, or changes only the second program's runtime
  // folder.
  const struct {
    const char* way;
    QString path;
    QByteArray runtimeFolder;  // XDG_RUNTIME_DIR of the second program (the first has one); null: unset
  } cases[] = {
      {"the same path", folder, QByteArray()},
      {"with a trailing separator", folder + QStringLiteral("/"), QByteArray()},
      {"through a link", dir.filePath(QStringLiteral("link")), QByteArray()},
      {"through a link, with a trailing separator", dir.filePath(QStringLiteral("link/")), QByteArray()},
      {"through ..", folder + QStringLiteral("/DATA/.."), QByteArray()},
      {"in a session with another runtime folder", folder, QFile::encodeName(dir.filePath(QStringLiteral("other")))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.way);
    // The first program always runs with XDG_RUNTIME_DIR set to the temporary folder; wrapping it
    // in an optional lets the variable be swapped between the two programs.
    std::optional<ScopedEnvironment> session(std::in_place, "XDG_RUNTIME_DIR", QFile::encodeName(dir.path()));
    SingleInstanceGuard first(InstanceLockPath(folder));
    ASSERT_TRUE(first.acquire());
    // The first setting is restored before the second one is made, so the two scoped environments
    // never overlap.
    session.reset();
    session.emplace("XDG_RUNTIME_DIR", c.runtimeFolder);
    SingleInstanceGuard second(InstanceLockPath(c.path));
    EXPECT_FALSE(second.acquire());
  }
}

TEST(SingleInstance, TheLockLivesInTheFolderAndGoesWithTheProgram) {
  QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("new/Quillory"));
  {
    SingleInstanceGuard program(InstanceLockPath(folder));
    // The folder "new/Quillory" does not exist yet, so acquire has to create it.
    ASSERT_TRUE(program.acquire()) << "a first start makes the folder that holds the lock";
    // Hidden entries are listed too, and only the lock file named kInstanceLockName may be there.
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QString::fromUtf16(kInstanceLockName)});
  }
  // Once the guard is destroyed the folder holds nothing, so the lock file was removed.
  EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

// A folder that cannot hold the lock file (read-only, or not a folder at all) still allows one
// program only: a lock in the temporary folder keyed by its real path stands in.
TEST(SingleInstance, AFolderThatCannotHoldTheLockStillAllowsOneProgram) {
  QTemporaryDir dir;
  // A plain file named "file" makes "file/Quillory" impossible to create as a folder.
  QFile blocker(dir.filePath(QStringLiteral("file")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  QString readOnly = dir.filePath(QStringLiteral("read-only"));
  // Mode 0555 forbids new entries in the folder; the test gives write permission back at its end
  // so the temporary folder can be deleted.
  QDir().mkpath(readOnly);
  ::chmod(QFile::encodeName(readOnly).constData(), 0555);
  QStringList folders{dir.filePath(QStringLiteral("file/Quillory"))};
  if (::geteuid() != 0) folders << readOnly;  // permission bits do not stop root
  for (const QString& folder : folders) {
    SCOPED_TRACE(folder.toStdString());
    {
      SingleInstanceGuard first(InstanceLockPath(folder));
      ASSERT_TRUE(first.acquire());
      SingleInstanceGuard second(InstanceLockPath(folder));
      EXPECT_FALSE(second.acquire());
    }
    SingleInstanceGuard afterwards(InstanceLockPath(folder));
    EXPECT_TRUE(afterwards.acquire());
  }
  ::chmod(QFile::encodeName(readOnly).constData(), 0755);
}

}  // namespace
}  // namespace quillory
