/*
 * Saves what is to be kept when the program ends and gathers every failure into one message.
 * SaveOnExit stores the current window geometry in the settings and writes them, then writes the
 * result logs; neither step depends on the other succeeding. WriteResultLogs supplies the second
 * step by putting the history entries into log-file order. The pointer is set back to normal
 * before any message appears.
 */
#include "app/exit_sequence.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

#include "datafiles/log_files.h"
#include "platform/message_boxes.h"
#include "platform/pointer.h"
#include "session/app_context.h"

namespace quillory {

namespace {

// One line per file: its name, then what went wrong on one line.
QString FailureLine(const QString& file, const QString& message) {
  // Each CR LF pair becomes a space, so every failed file takes exactly one line of the joined
  // message.
  QString reason = message;
  reason.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  //: Between a file's name and what went wrong with it.
  return file + QCoreApplication::translate("ExitSequence", "： ") + reason;
}

}  // namespace

bool SaveOnExit(AppContext& context, const WindowGeometry& current, ExitRoute route) {
  QStringList failures;
  Settings& settings = context.settings;
  // A dirty state alone is enough to write the settings, and the current geometry is then stored
  // with them even when geometry is not to be kept.
  if (settings.KeepWindowGeometry == 1 || context.state.SettingsDirty) {
    // Only the window-close route clamps: a frame left at -8 is stored as 0 there, but as -8
    // through the menu.
    const bool clampToScreen = route == ExitRoute::WindowClose;
    settings.WindowWidth = current.Width;
    settings.WindowHeight = current.Height;
    settings.WindowTop = clampToScreen ? std::max(current.Top, 0) : current.Top;
    settings.WindowLeft = clampToScreen ? std::max(current.Left, 0) : current.Left;
    settings.WindowState = current.State;
    const FileReport written = WriteSettings(context.dataFiles(), settings);
    // A failed write only adds a line, so the logs below are still attempted.
    if (!written) failures << FailureLine(QStringLiteral("DATA/TAROT.DAT"), written.message);
  }
  if (settings.KeepResultLogs == 1) {
    const FileReport written = WriteResultLogs(context);
    if (!written) failures << FailureLine(QStringLiteral("DATA/LOG0.DAT - LOG10.DAT"), written.message);
  }
  ShowNormalPointer();
  if (failures.isEmpty()) return true;
  context.messages.inform(QCoreApplication::translate("ExitSequence", "終了時に次のファイルを保存できませんでした。") +
                          context.state.NewLine + failures.join(context.state.NewLine));
  return false;
}

FileReport WriteResultLogs(AppContext& context) {
  HistoryEntries entries;
  for (int n = 0; n < kLogFileCount; ++n) {
    // Log file n takes the history slot HistorySlotForLog picks for n and the current
    // HistoryIndex, so the files are filled in that order rather than by raw slot number.
    entries[size_t(n)] = context.history.Entries[HistorySlotForLog(n, context.history.HistoryIndex)];
  }
  return WriteHistory(context.dataFiles(), entries);
}

}  // namespace quillory
