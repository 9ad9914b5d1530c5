/*
 * Builds the settings the program writes after a start: the Settings defaults, every font name set
 * to one face, each group's size from DefaultFontSize, and fixed log, motion, shuffle and button
 * values.
 */
#include "support/saved_settings.h"

namespace quillory::testing {

Settings SavedSettings() {
  Settings s;
  for (QString& name : s.FontNames) name = QStringLiteral("ＭＳ Ｐゴシック");
  for (int g = 0; g < kFontGroups; ++g) s.FontSizes[g] = DefaultFontSize(g);
  s.LineDrawMode = QStringLiteral("13");
  s.KeepResultLogs = 1;
  s.ShowCardMotion = 1;
  s.CardMoveFrames = 48;
  s.ExportResultHtml = 1;
  s.ShuffleEndTime = 60000;
  s.StretchBackground = 1;
  s.ButtonNormalFore = QStringLiteral("65280");
  s.ButtonNormalStyle = QStringLiteral("0");
  s.ButtonSelectedFore = QStringLiteral("12582912");
  s.ButtonSelectedBack = QStringLiteral("16776960");
  s.ButtonSelectedStyle = QStringLiteral("1");
  s.AutoAdjustPositions = 1;
  return s;
}

}  // namespace quillory::testing
