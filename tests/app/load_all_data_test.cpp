/*
 * Exercises LoadAllData on an AppContext over a temporary program folder. With the data folders
 * removed, every field keeps its empty or built-in value and nothing is reported. Logs are read
 * only when KeepResultLogs is set. A file with the wrong version is reported and skipped while the
 * rest still load. A last test checks that SeedRandomGenerator depends on both the given time and
 * the generator's earlier draws.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "app/load_all_data.h"
#include "datafiles/log_files.h"
#include "session/app_context.h"
#include "support/scripted_message_boxes.h"
#include "support/temp_app_dir.h"

namespace quillory {
namespace {

using testing::ScriptedMessageBoxes;
using testing::TempAppDir;

// The start message lets a test see that the settings were read whether or not the logs were.
void WriteSettingsWithLogs(AppContext& context, qint16 keepLogs) {
  Settings settings;
  settings.KeepResultLogs = keepLogs;
  settings.StartMessage = QStringLiteral("ようこそ");
  ASSERT_TRUE(WriteSettings(context.dataFiles(), settings));
}

// Each log gets a version tag and a body. The loaded entry is the body without the version, e.g.
// "[record 2][x]" for n = 2.
void WriteLogs(const TempAppDir& dir) {
  for (int n = 0; n < kLogFileCount; ++n) {
    dir.writeText(LogFilePath(n), QStringLiteral("[1.3][[record %1][x]]").arg(n));
  }
}

TEST(LoadAllData, WithNoDataFolderEverythingStaysZeroOrEmpty) {
  TempAppDir dir;
  QDir(dir.path(QStringLiteral("DATA"))).removeRecursively();
  QDir(dir.path(QStringLiteral("RUNE"))).removeRecursively();
  ScriptedMessageBoxes messages;
  AppContext context(dir.root(), messages);

  // Missing folders are not an error: the call still returns true.
  EXPECT_TRUE(LoadAllData(context));
  EXPECT_EQ(context.settings.KeepResultLogs, 0);
  EXPECT_TRUE(context.settings.StartMessage.isEmpty());
  EXPECT_TRUE(context.cards.Tarot[1].Name.isEmpty());
  for (const QString& entry : context.history.Entries) EXPECT_TRUE(entry.isEmpty());
  EXPECT_TRUE(messages.shown.isEmpty());
  EXPECT_EQ(context.state.SubWindowWidth, 10650);
  EXPECT_EQ(context.state.SubWindowHeight, 7485);
}

TEST(LoadAllData, LogsAreReadOnlyWhenTheSettingKeepsThem) {
  // The same files are loaded with the setting off and on. With 0 every entry stays empty though
  // the files exist.
  for (const qint16 keep : {qint16(0), qint16(1)}) {
    TempAppDir dir;
    ScriptedMessageBoxes messages;
    AppContext context(dir.root(), messages);
    WriteSettingsWithLogs(context, keep);
    WriteLogs(dir);

    LoadAllData(context);
    EXPECT_EQ(context.settings.StartMessage, QStringLiteral("ようこそ"));
    EXPECT_EQ(context.history.HistoryIndex, 0);
    for (int n = 0; n < kLogFileCount; ++n) {
      EXPECT_EQ(context.history.Entries[n], keep ? QStringLiteral("[record %1][x]").arg(n) : QString()) << n;
    }
  }
}

// CARD1.DAT (1.0) and LOG2.DAT (0.9) are refused and reported in load order. CARD2.DAT still fills
// Tarot[1].Upright, so that card has meaning text but no name, and LOG3.DAT loads after the
// refused LOG2.DAT.
TEST(LoadAllData, ARefusedFileIsReportedAndTheNextOnesAreStillRead) {
  TempAppDir dir;
  ScriptedMessageBoxes messages;
  AppContext context(dir.root(), messages);
  WriteSettingsWithLogs(context, 1);
  dir.writeText(QStringLiteral("DATA/CARD1.DAT"), QStringLiteral("[1.0][愚者]"));
  dir.writeText(QStringLiteral("DATA/CARD2.DAT"), QStringLiteral("[1.3][始まり]"));
  dir.writeText(QStringLiteral("RUNE/RUNE1.DAT"), QStringLiteral("[1.3][フェオ]"));
  dir.writeText(LogFilePath(2), QStringLiteral("[0.9][x]"));
  dir.writeText(LogFilePath(3), QStringLiteral("[1.3][three]"));

  LoadAllData(context);
  EXPECT_TRUE(context.cards.Tarot[1].Name.isEmpty());
  EXPECT_EQ(context.cards.Tarot[1].Upright, QStringLiteral("始まり"));
  EXPECT_EQ(context.cards.Rune[1].Name, QStringLiteral("フェオ"));
  EXPECT_EQ(context.history.Entries[3], QStringLiteral("three"));
  EXPECT_EQ(messages.shown, (QStringList{QStringLiteral("カード意味データ [ CARD1.DAT ] のバージョンが違います。"),
                                         QStringLiteral("ログデータ [ LOG2.DAT ] のバージョンが違います。")}));
}

// a and b share a seed time and so a sequence, while c differs by time. used drew once before
// seeding and ends elsewhere. unseeded keeps the start-up sequence.
TEST(SeedRandomGenerator, DependsOnTheTimeAndOnWhatTheGeneratorDrewBefore) {
  RandomGenerator a, b, c, used, unseeded;
  SeedRandomGenerator(a, 30000.25f);
  SeedRandomGenerator(b, 30000.25f);
  SeedRandomGenerator(c, 30001.0f);
  used.next();
  SeedRandomGenerator(used, 30000.25f);
  const double first = a.next();
  EXPECT_EQ(first, b.next()) << "the same time, the same sequence";
  EXPECT_NE(first, c.next()) << "another time, another sequence";
  EXPECT_NE(first, used.next()) << "the seed mixes in the generator's own next value";
  EXPECT_NE(first, unseeded.next()) << "a seeded generator leaves the start-up sequence";
}

}  // namespace
}  // namespace quillory
