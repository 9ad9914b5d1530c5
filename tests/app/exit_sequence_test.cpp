/*
 * Checks what SaveOnExit and WriteResultLogs leave in a temporary app folder. The cases cover
 * which TAROT.DAT fields change, when the settings and log files are written, the order logs are
 * written in and how they read back, byte-for-byte round trips, and the single message that names
 * every file that could not be written.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "app/exit_sequence.h"
#include "app/load_all_data.h"
#include "datafiles/log_files.h"
#include "platform/cp932.h"
#include "session/app_context.h"
#include "support/saved_settings.h"
#include "support/scripted_message_boxes.h"
#include "support/temp_app_dir.h"

namespace quillory {
namespace {

using testing::ScriptedMessageBoxes;
using testing::TempAppDir;

const QString kSettingsFile = QStringLiteral("DATA/TAROT.DAT");

class ExitSequenceTest : public ::testing::Test {
 protected:
  // Stores geometry 1500, 750, 15000, 9000, so each test can tell whether SaveOnExit replaced it;
  // a failed ASSERT here leaves only this helper, not the test.
  void writeSettings(qint16 keepGeometry, qint16 keepLogs) {
    Settings s = testing::SavedSettings();
    s.KeepWindowGeometry = keepGeometry;
    s.KeepResultLogs = keepLogs;
    s.SpreadNames[1] = QStringLiteral("ワンオラクル");
    s.ShuffleEndTime = 1250;
    s.Reserved103 = QStringLiteral("kept");
    s.WindowLeft = 1500;
    s.WindowTop = 750;
    s.WindowWidth = 15000;
    s.WindowHeight = 9000;
    ASSERT_TRUE(WriteSettings(context.dataFiles(), s));
  }

  TempAppDir dir;
  ScriptedMessageBoxes messages;
  // Built on the temporary root with scripted message boxes, so every message lands in
  // messages.shown instead of on screen.
  AppContext context{dir.root(), messages};
};

TEST_F(ExitSequenceTest, KeepingTheGeometryRewritesOnlyTheGeometry) {
  writeSettings(1, 0);
  const FieldFile before = ParseFields(DecodeCp932(dir.readBytes(kSettingsFile)));
  LoadAllData(context);

  // Goes through the menu route, so the negative left value -30 is stored as it is.
  SaveOnExit(context, {-30, 45, 16005, 9990, 2}, ExitRoute::Menu);
  const FieldFile after = ParseFields(DecodeCp932(dir.readBytes(kSettingsFile)));
  ASSERT_EQ(after.size(), before.size());
  for (int f = 0; f < after.size(); ++f) {
    // Fields 112..116 hold the five geometry values passed to SaveOnExit; every other field must
    // come back unchanged.
    if (f >= 112 && f <= 116) continue;
    EXPECT_EQ(after[f], before[f]) << "field " << f;
  }
  EXPECT_EQ(after.mid(112, 5), (QStringList{"-30", "45", "16005", "9990", "2"}));
  EXPECT_FALSE(dir.exists(LogFilePath(0)));
}

TEST_F(ExitSequenceTest, UnchangedGeometryLeavesTheFileAsItWas) {
  writeSettings(1, 0);
  const QByteArray before = dir.readBytes(kSettingsFile);
  LoadAllData(context);
  // The values match what writeSettings stored, so the file's bytes must not change at all.
  SaveOnExit(context, {1500, 750, 15000, 9000, 0}, ExitRoute::WindowClose);
  EXPECT_EQ(dir.readBytes(kSettingsFile), before);
}

TEST_F(ExitSequenceTest, NegativePlacesAreStoredAsZeroOnlyWhenTheWindowIsClosed) {
  struct Case {
    ExitRoute route;
    qint32 left, top;
  };
  // One context serves both cases: the menu keeps -120 and -15, while a window close stores 0 and
  // 0.
  const Case cases[] = {{ExitRoute::Menu, -120, -15}, {ExitRoute::WindowClose, 0, 0}};
  for (const Case& c : cases) {
    context.settings.KeepWindowGeometry = 1;
    SaveOnExit(context, {-120, -15, 15000, 9000, 0}, c.route);
    Settings read;
    ASSERT_TRUE(ReadSettings(context.dataFiles(), read));
    EXPECT_EQ(read.WindowLeft, c.left);
    EXPECT_EQ(read.WindowTop, c.top);
  }
}

TEST_F(ExitSequenceTest, SettingsAreWrittenOnlyWhenAskedFor) {
  context.settings.KeepResultLogs = 1;
  // Neither dirty settings nor kept geometry, so TAROT.DAT is not written, while every log is,
  // holding "[1.3][]" for the empty history.
  SaveOnExit(context, {}, ExitRoute::Menu);
  EXPECT_FALSE(dir.exists(kSettingsFile));
  for (int n = 0; n < kLogFileCount; ++n) {
    EXPECT_EQ(dir.readBytes(LogFilePath(n)), QByteArray("[1.3][]")) << n;
  }

  context.state.SettingsDirty = true;
  SaveOnExit(context, {}, ExitRoute::Menu);
  EXPECT_TRUE(dir.exists(kSettingsFile));
}

TEST_F(ExitSequenceTest, LogsAreWrittenNewestFirstAndReadBackInRingOrder) {
  context.settings.KeepResultLogs = 1;
  // Entry 0 is from an earlier run; this run recorded three readings into slots 1 to 3.
  for (int slot = 0; slot < kHistorySlots; ++slot) {
    // With HistoryIndex 3, log n takes slot (3 + n) % 11: log 0 is slot 3, logs 1..7 are slots
    // 4..10, log 8 is slot 0 and log 10 is slot 2.
    context.history.Entries[slot] = slot <= 3 ? QStringLiteral("[reading %1][x]").arg(slot) : QString();
  }
  context.history.Entries[9] = QStringLiteral("[old 9]");
  context.history.HistoryIndex = 3;
  WriteResultLogs(context);

  // Field 1 of a parsed log holds the record text.
  const auto logText = [&](int n) { return ParseFields(DecodeCp932(dir.readBytes(LogFilePath(n)))).value(1); };
  EXPECT_EQ(logText(0), QStringLiteral("[reading 3][x]"));
  for (int n = 1; n <= 7; ++n) EXPECT_EQ(logText(n), context.history.Entries[3 + n]) << n;
  EXPECT_EQ(logText(6), QStringLiteral("[old 9]"));
  EXPECT_EQ(logText(8), QStringLiteral("[reading 0][x]"));
  EXPECT_EQ(logText(10), QStringLiteral("[reading 2][x]"));

  ScriptedMessageBoxes otherMessages;
  // A second context on the same folder stands for the next start. Reading log n into slot n with
  // HistoryIndex 0 puts the newest reading in slot 0 and slot 2 of the old ring in slot 10.
  AppContext next(dir.root(), otherMessages);
  next.settings.KeepResultLogs = 1;
  Settings keep;
  keep.KeepResultLogs = 1;
  // Gives the folder a TAROT.DAT with KeepResultLogs set before LoadAllData runs.
  ASSERT_TRUE(WriteSettings(next.dataFiles(), keep));
  LoadAllData(next);
  EXPECT_EQ(next.history.HistoryIndex, 0);
  EXPECT_EQ(next.history.Entries[0], QStringLiteral("[reading 3][x]"));
  EXPECT_EQ(next.history.Entries[10], QStringLiteral("[reading 2][x]"));
}

TEST_F(ExitSequenceTest, LogsSurviveAStartAndAnExitByteForByte) {
  writeSettings(0, 1);
  QList<QByteArray> logs;
  for (int n = 0; n < kLogFileCount; ++n) {
    // Logs 0, 3, 6 and 9 hold an empty record; the others hold a record whose minute is n, written
    // in CP932.
    const QString record = n % 3 == 0 ? QString()
                                      : QStringLiteral(
                                            "[13,12月,2026 / 日曜日 09:%1 AM][ケルト十字][78][1][0]"
                                            "[過去[1]][0][%1][0][1][0]\r\n[0][0][0][0]")
                                            .arg(n, 2, 10, QLatin1Char('0'));
    logs << EncodeCp932(QStringLiteral("[1.3][") + record + QLatin1Char(']'));
    dir.writeBytes(LogFilePath(n), logs.last());
  }
  LoadAllData(context);
  SaveOnExit(context, {}, ExitRoute::Menu);
  // Loaded and saved again with logs kept, each file must match its original bytes, and no message
  // may appear.
  for (int n = 0; n < kLogFileCount; ++n) EXPECT_EQ(dir.readBytes(LogFilePath(n)), logs[n]) << n;
  EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(ExitSequenceTest, WhatCannotBeWrittenIsToldOnceNamingEachFileAndTheSaveFails) {
  QFile::remove(dir.path(QStringLiteral("DATA/.keep")));
  QDir(dir.path(QStringLiteral("DATA"))).removeRecursively();
  // A file named DATA where the folder was makes both the settings write and the log writes fail.
  dir.writeBytes(QStringLiteral("DATA"), "a file where the folder should be");
  context.settings.KeepWindowGeometry = 1;
  context.settings.KeepResultLogs = 1;
  EXPECT_FALSE(SaveOnExit(context, {}, ExitRoute::Menu));
  ASSERT_EQ(messages.shown.size(), 1);
  // One message in three CRLF-separated lines: a heading, the settings file, then the whole log
  // range as one entry.
  const QStringList lines = messages.shown.front().split(QStringLiteral("\r\n"));
  ASSERT_EQ(lines.size(), 3) << messages.shown.front().toStdString();
  EXPECT_EQ(lines[0], QStringLiteral("終了時に次のファイルを保存できませんでした。"));
  EXPECT_TRUE(lines[1].startsWith(QStringLiteral("DATA/TAROT.DAT： ファイル書込みエラー ERROR CODE = ")));
  EXPECT_TRUE(lines[2].startsWith(QStringLiteral("DATA/LOG0.DAT - LOG10.DAT： ファイル書込みエラー ERROR CODE = ")));
}

}  // namespace
}  // namespace quillory
