/*
 * Reads and writes the history logs LOG0.DAT onward, each holding a version and one entry.
 * WriteHistory first writes every log as a .NEW file, then writes a LOG.SWITCH record, and only
 * then renames the new files over the old ones. FinishHistorySwitch completes a switch whose
 * record survived, or drops new files that never got a record, and then removes leftover
 * temporaries.
 */
#include "datafiles/log_files.h"

#include <QCoreApplication>

#include "platform/app_directory.h"
#include "platform/file_operations.h"
#include "platform/text_files.h"

namespace quillory {

QString LogFilePath(int n) { return QStringLiteral("DATA/LOG") + QString::number(n) + QStringLiteral(".DAT"); }

FileReport ReadLog(const DataFileContext& files, int n, QString& entry) {
  const auto [text, refusal] = ReadTextFileReported(files.appDir.path(LogFilePath(n)));
  // An empty or unreadable file reads as not loaded and carries the reader's refusal, if any.
  if (text.isEmpty()) return {false, refusal};
  const FieldFile fields = ParseFields(text);
  files.loadedVersion = fields.value(0);
  if (!IsKnownVersion(files.loadedVersion)) {
    return {false, QCoreApplication::translate("LogFiles", "ログデータ [ LOG") + QString::number(n) +
                       QCoreApplication::translate("LogFiles", ".DAT ] のバージョンが違います。")};
  }
  // Field 1 is the entry; a file holding only a version gives an empty entry.
  entry = fields.value(1);
  return {true, {}};
}

FileReport WriteLog(const DataFileContext& files, int n, const QString& entry) {
  return WriteTextFile(PackFields({kDataVersion, entry}), files.appDir.path(LogFilePath(n)));
}

QString NewLogFilePath(int n) { return LogFilePath(n) + QStringLiteral(".NEW"); }

QString HistorySwitchPath() { return QStringLiteral("DATA/LOG.SWITCH"); }

namespace {

void DropNewLogs(const DataFileContext& files) {
  // Removal results are ignored here.
  for (int n = 0; n < kLogFileCount; ++n) RemoveFile(files.appDir.path(NewLogFilePath(n)));
}

// Every new file that is still there replaces its log file (one that is gone was switched
// already); the record goes last, so a kill while switching leaves it for the next start.
bool SwitchToNewLogs(const DataFileContext& files) {
  bool all = true;
  for (int n = 0; n < kLogFileCount; ++n) {
    const RenameResult renamed = RenameOver(files.appDir.path(NewLogFilePath(n)), files.appDir.path(LogFilePath(n)));
    if (renamed == RenameResult::Failed) all = false;
  }
  return all && RemoveFile(files.appDir.path(HistorySwitchPath()));
}

}  // namespace

FileReport WriteHistory(const DataFileContext& files, const HistoryEntries& entries) {
  for (int n = 0; n < kLogFileCount; ++n) {
    const QString target = files.appDir.path(LogFilePath(n));
    // A read-only log stops the save before any rename and drops the .NEW files already written,
    // so the old logs stay as they were.
    if (IsReadOnlyFile(target)) {
      DropNewLogs(files);
      return {false, QCoreApplication::translate("LogFiles", "ログデータ [ LOG") + QString::number(n) +
                         QCoreApplication::translate("LogFiles", ".DAT ] は読み取り専用のため保存できません。")};
    }
    FileReport written =
        WriteTextFile(PackFields({kDataVersion, entries[size_t(n)]}), files.appDir.path(NewLogFilePath(n)));
    if (!written) {
      DropNewLogs(files);
      return written;
    }
  }
  // The record holds the version and the log count; FinishHistorySwitch checks only whether it
  // exists.
  FileReport recorded = WriteTextFile(QStringLiteral("[%1][%2]").arg(kDataVersion).arg(kLogFileCount),
                                      files.appDir.path(HistorySwitchPath()));
  if (!recorded) {
    DropNewLogs(files);
    return recorded;
  }
  // Once the record is written, a failed rename leaves the record and the .NEW files in place for
  // the next start instead of dropping them.
  if (!SwitchToNewLogs(files)) {
    return {false, QCoreApplication::translate("LogFiles",
                                               "ログデータの保存を完了できませんでした。次の起動時に完了します。")};
  }
  return {true, {}};
}

void FinishHistorySwitch(const DataFileContext& files) {
  // With the record present, every remaining .NEW file is renamed in; without it, the .NEW files
  // are only partial writes and are removed.
  if (EntryExists(files.appDir.path(HistorySwitchPath()))) {
    SwitchToNewLogs(files);
  } else {
    DropNewLogs(files);
  }
  for (int n = 0; n < kLogFileCount; ++n) {
    RemoveLeftoverTemporaries(files.appDir.path(LogFilePath(n)));
    RemoveLeftoverTemporaries(files.appDir.path(NewLogFilePath(n)));
  }
  RemoveLeftoverTemporaries(files.appDir.path(HistorySwitchPath()));
}

}  // namespace quillory
