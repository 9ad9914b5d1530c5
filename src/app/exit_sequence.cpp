#include "app/exit_sequence.h"

#include <algorithm>

#include "session/app_context.h"
#include "datafiles/log_files.h"
#include "platform/pointer.h"

namespace quillory {

void SaveOnExit(AppContext& context, const WindowGeometry& current, ExitRoute route) {
  Settings& settings = context.settings;
  if (settings.KeepWindowGeometry == 1 || context.state.SettingsDirty) {
    const bool clampToScreen = route == ExitRoute::WindowClose;
    settings.WindowWidth = current.Width;
    settings.WindowHeight = current.Height;
    settings.WindowTop = clampToScreen ? std::max(current.Top, 0) : current.Top;
    settings.WindowLeft = clampToScreen ? std::max(current.Left, 0) : current.Left;
    settings.WindowState = current.State;
    WriteSettings(context.dataFiles(), settings);
  }
  if (settings.KeepResultLogs == 1) WriteResultLogs(context);
  ShowNormalPointer();
}

void WriteResultLogs(AppContext& context) {
  const DataFileContext files = context.dataFiles();
  for (int n = 0; n < kLogFileCount; ++n) {
    WriteLog(files, n, context.history.Entries[HistorySlotForLog(n, context.history.HistoryIndex)]);
  }
}

}  // namespace quillory
