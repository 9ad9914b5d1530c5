#pragma once

#include <QString>

#include <array>

#include "datafiles/field_file.h"
#include "platform/file_report.h"

namespace quillory {

// Fore colour, back colour and back style ("0" transparent, "1" opaque) of one text group.
struct ColourTriple {
  QString Fore;
  QString Back;
  QString Style;
};

struct ColourPair {
  QString Fore;
  QString Back;
};

inline constexpr int kSpreadSlots = 250;
inline constexpr int kFontGroups = 21;
inline constexpr int kTarotListCaptions = 84;
inline constexpr int kRuneListCaptions = 25;

// The contents of DATA/TAROT.DAT. Colours are decimal texts of 0x00BBGGRR values; truth values are
// 1 and 0. Arrays indexed from 1 keep entry 0 unused so the numbers read as the file numbers them.
struct Settings {
  std::array<QString, kSpreadSlots + 1> SpreadNames;
  std::array<qint16, kSpreadSlots + 1> SpreadProtected{};
  qint16 StartBackground = 0;
  // Reserved fields travel back to the file exactly as they were read.
  QString Reserved102 = QStringLiteral("0");
  QString Reserved103;
  QString Reserved153;
  QString Reserved154 = QStringLiteral("0");
  qint32 ShuffleMotionDelay = 0;
  qint32 CardMotionDelay = 0;
  qint16 UseStartBackground = 0;
  qint16 MaximiseAtStart = 0;
  qint16 KeepWindowGeometry = 0;
  qint16 ShowCardOperations = 0;
  qint16 ShowOperationHelp = 0;
  qint32 WindowLeft = 0;  // twips
  qint32 WindowTop = 0;
  qint32 WindowWidth = 0;
  qint32 WindowHeight = 0;
  qint16 WindowState = 0;  // 0 normal, 1 minimised, 2 maximised
  QString StartMessage;
  QString ScreenBackColour;
  ColourTriple LabelColours;
  ColourTriple CardNameColours;
  ColourTriple MessageColours;
  ColourTriple OperationColours;
  ColourTriple OperationHelpColours;
  QString LineColour;
  QString LineDrawMode;
  ColourPair MeaningTopBarColours;
  ColourPair MeaningBottomBarColours;
  QString MeaningPanelBackColour;
  ColourTriple MeaningLabelColours;
  ColourTriple MeaningCardNameColours;
  ColourTriple MeaningOrientationColours;
  ColourTriple MeaningTextColours;
  std::array<QString, kFontGroups> FontNames;
  std::array<float, kFontGroups> FontSizes{};
  qint16 KeepResultLogs = 0;
  qint16 ShowCardMotion = 0;
  qint16 CardMoveFrames = 0;
  qint16 ExportResultHtml = 0;
  qint32 ShuffleEndTime = 0;  // hundredths of a second
  qint16 StretchBackground = 0;
  std::array<QString, kTarotListCaptions + 1> TarotListCaptions;
  QString ButtonNormalFore;
  QString ButtonNormalBack;
  QString ButtonNormalStyle;
  QString ButtonSelectedFore;
  QString ButtonSelectedBack;
  QString ButtonSelectedStyle;
  std::array<QString, kRuneListCaptions + 1> RuneListCaptions;
  qint16 AutoAdjustPositions = 0;
  qint16 ImageSet = 0;

  // Set when a caption list has an empty entry after a read; the card settings window fills the
  // list with its own captions at its next save.
  qint16 TarotCaptionsIncomplete = 0;
  qint16 RuneCaptionsIncomplete = 0;
};

inline constexpr int kSettingsFieldCount = 720;

// The size each text group takes when its stored size is 0.
float DefaultFontSize(int group);

// Reads DATA/TAROT.DAT; false (and Settings untouched) when it is absent, empty or of a refused version.
// A refused version reports its message.
FileReport ReadSettings(const DataFileContext& files, Settings& settings);
FileReport WriteSettings(const DataFileContext& files, const Settings& settings);

// The file text WriteSettings writes.
QString SettingsFileText(const Settings& settings);

}  // namespace quillory
