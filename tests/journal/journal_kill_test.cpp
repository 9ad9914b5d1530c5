#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <map>
#include <random>

#include "journal/journal_kill_reading.h"
#include "journal/journal_store.h"

namespace quillory {
namespace {

// A child adds readings until it is killed at a random moment; every reading it said was committed
// is there afterwards, whole, and the file passes the integrity check. Several rounds on one file.
TEST(JournalKill, CommittedReadingsSurviveSigkill) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("journal.sqlite"));
  std::mt19937 random(20261214);
  std::map<int, qint64> kept;  // reading number to id
  int next = 0;
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE(round);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    child.setProcessEnvironment(environment);
    child.start(QStringLiteral(QUILLORY_JOURNAL_CHILD), {path, QString::number(next)});
    ASSERT_TRUE(child.waitForStarted(10000));
    // Wait for the first commit, then kill after a random while: mid-transaction more often than not.
    QString output;
    while (!output.contains(u'\n') && child.state() == QProcess::Running) {
      child.waitForReadyRead(10000);
      output += QString::fromLatin1(child.readAllStandardOutput());
    }
    const int wait = std::uniform_int_distribution<int>(0, 150)(random);
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < wait && child.state() == QProcess::Running) {
      child.waitForReadyRead(5);
      output += QString::fromLatin1(child.readAllStandardOutput());
    }
    child.kill();
    child.waitForFinished(10000);
    output += QString::fromLatin1(child.readAllStandardOutput());
    ASSERT_EQ(child.exitStatus(), QProcess::CrashExit)
        << QString::fromLocal8Bit(child.readAllStandardError()).toStdString();
    int said = 0;
    for (const QString& line : output.split(u'\n')) {
      const QStringList parts = line.split(u' ');
      if (parts.size() != 3 || parts[0] != u"kept") continue;  // a line cut by the kill
      kept[parts[1].toInt()] = parts[2].toLongLong();
      next = parts[1].toInt() + 1;
      ++said;
    }
    EXPECT_GT(said, 0);
    // The reading being written at the kill may or may not be there; the next round starts after it.
    next += 1;

    JournalStore store;
    const FileReport opened = store.open(path);
    ASSERT_TRUE(opened) << opened.message.toStdString();
    QSqlQuery check(store.database());
    ASSERT_TRUE(check.exec(QStringLiteral("PRAGMA integrity_check")) && check.next());
    EXPECT_EQ(check.value(0).toString(), QStringLiteral("ok"));
    for (const auto& [n, id] : kept) {
      JournalReading r;
      ASSERT_TRUE(store.reading(id, r)) << n;
      const JournalReading expected = testing::KillTestReading(n);
      EXPECT_EQ(r.question, expected.question);
      EXPECT_EQ(r.positions.size(), expected.positions.size()) << n;
      EXPECT_EQ(r.tablePng, expected.tablePng) << n;
      EXPECT_EQ(r.tags, expected.tags) << n;
    }
  }
  EXPECT_GT(kept.size(), 6u);
}

}  // namespace
}  // namespace quillory
