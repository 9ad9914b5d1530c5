#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/single_instance.h"

namespace quillory {
namespace {

TEST(SingleInstance, ASecondInstanceIsRefusedWhileTheFirstRuns) {
  QTemporaryDir dir;
  const QString lock = dir.path() + QStringLiteral("/q.lock");
  {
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
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    SingleInstanceGuard crashed(lock);
    // Dies holding the lock, as a crash would: no destructor runs.
    _exit(crashed.acquire() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  ASSERT_TRUE(QFileInfo::exists(lock));

  SingleInstanceGuard next(lock);
  EXPECT_TRUE(next.acquire());
}

TEST(SingleInstance, LockPathDependsOnTheProgramFolder) {
  EXPECT_EQ(InstanceLockPath(QStringLiteral("/a/")), InstanceLockPath(QStringLiteral("/a")));
  EXPECT_NE(InstanceLockPath(QStringLiteral("/a/")), InstanceLockPath(QStringLiteral("/b/")));
}

}  // namespace
}  // namespace quillory
