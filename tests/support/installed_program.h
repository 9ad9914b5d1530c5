#pragma once

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <csignal>

#include "platform/single_instance.h"

namespace quillory::testing {

// The environment of a new user: a home folder of their own and none of the XDG folders of the
// user running the tests; drawn offscreen.
inline QProcessEnvironment NewUserEnvironment(const QString& home) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("HOME"), home);
  for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
    environment.remove(QString::fromLatin1(name));
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  return environment;
}

// Starts an installed program as a new user with the given home would from the menu, waits until it
// holds the lock of its data folder, then ends it as a logout would.
inline void RunAsNewUser(const QString& program, const QString& home, const QString& dataFolder) {
  QProcess process;
  process.setProcessEnvironment(NewUserEnvironment(home));
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process.start(program, {});
  ASSERT_TRUE(process.waitForStarted(10000)) << program.toStdString();
  const QString lock = InstanceLockPath(dataFolder);
  for (int i = 0; i < 600 && !QFileInfo::exists(lock); ++i) QThread::msleep(50);
  ASSERT_TRUE(QFileInfo::exists(lock)) << "the program locks its data folder " << lock.toStdString();
  // Loaded and shown: the data is read before the lock's holder gets here, the logs after.
  QThread::msleep(1500);
  ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
  ASSERT_TRUE(process.waitForFinished(60000));
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(process.exitCode(), 0);
}

}  // namespace quillory::testing
