#pragma once

#include <QtGlobal>

#include "platform/file_report.h"

namespace quillory {

class AppContext;

// The main window's place and size in twips and its state (0 normal, 1 minimised, 2 maximised).
struct WindowGeometry {
  qint32 Left = 0;
  qint32 Top = 0;
  qint32 Width = 0;
  qint32 Height = 0;
  qint16 State = 0;
};

enum class ExitRoute {
  Menu,         // "終了": the geometry is stored as it is
  WindowClose,  // the frame's close: a negative left or top is stored as 0
};

// Writes the settings when the geometry is kept or a spread name was edited, and the eleven result
// logs when logs are kept. What could not be written is told in one message that names each file,
// the rest is still written; false then, so the program can end with a failure status.
bool SaveOnExit(AppContext& context, const WindowGeometry& current, ExitRoute route);

// Log file n gets history slot (HistoryIndex + n) mod 11; the eleven change together.
FileReport WriteResultLogs(AppContext& context);

}  // namespace quillory
