#pragma once

#include <QImage>
#include <QString>

#include <array>

namespace quillory {

// The program-wide values every part of the program reads. Flags keep their own true value:
// those marked -1/0 hold -1 for true, those marked 1/0 hold 1.
struct AppState {
  QString AppDir;  // ends in a separator
  QString Title = QStringLiteral("Quillory");
  QString NewLine = QStringLiteral("\r\n");
  QString LoadedVersion;
  qint32 SubWindowWidth = 0;   // twips
  qint32 SubWindowHeight = 0;  // twips

  qint16 CurrentSpread = 0;
  qint16 SpreadLoaded = 0;    // -1/0
  qint16 AwaitingStart = 0;   // 1/0
  qint16 StartBusy = 0;       // 1/0
  qint16 StopRequested = 0;   // 1/0
  qint16 ProceedSignal = 0;   // -1/0
  qint16 JumpRequest = 0;     // 0 or 1..3
  qint16 MotionBusy = 0;      // 1/0
  qint16 ShuffleRunning = 0;  // 1/0
  quint64 RunGeneration = 0;  // counts every stop; a run begun before the last stop ends
  quint64 RunsStarted = 0;    // counts spread starts and program runs

  // The card operations' modes for the spread on the table; a spread load clears them.
  qint16 OpeningActive = 0;        // 1/0: an opening step lets the user turn cards
  qint16 ManualOpening = 0;        // 1/0: set and cleared with OpeningActive
  qint16 MoveWhileOpening = 0;     // 1/0: from action 26 to the end of the next opening step
  qint16 SignificatorChosen = 0;   // 1/0
  qint16 MeaningCardInUse = 0;     // 1/0: every opening step ends by taking the meaning card
  qint16 MeaningCardOutIndex = 0;  // DeckList entry the meaning card was taken from, 0 none
  qint16 KeyDeckPosition = 0;      // kept from one spread to the next
  qint16 CommonMeaning = 0;        // 1/0: the meaning shown last was a card's common meaning

  qint16 MenuRow = 0;
  qint16 StripGroup = 0;
  qint16 ListPage = 0;
  qint16 SettingsListPage = 0;
  qint16 SpreadListOpen = 0;
  qint16 ResultsOpen = 0;
  QString ShownText;          // the results window's text as the program last put it there
  qint16 ImageJustSaved = 0;  // 1/0: the page being written goes with a fresh table picture
  qint16 DescriptionOpen = 0;
  qint16 SettingsDirty = 0;  // 1/0: a spread name was edited; the settings are written at exit
  qint16 ImageSetIndex = 0;
  std::array<QString, 4> ImageSetFolders;  // P, N, L, R

  // Table metrics in pixels, from the window's outer size.
  qint32 TableCentreX = 0;
  qint32 TableCentreY = 0;
  qint32 TableWidth = 0;
  qint32 TableHeight = 0;
  qint32 HalfCardWidth = 0;   // of the upright tarot back
  qint32 HalfCardHeight = 0;
  qint16 ShowNamesOnOpen = 0;  // 1: a card turned face up shows its name

  // The two button looks, as applied from the colour settings (0x00BBGGRR; style 0 transparent).
  qint32 ButtonNormalFore = 0;
  qint32 ButtonNormalBack = 0;
  qint16 ButtonNormalStyle = 1;
  qint32 ButtonSelectedFore = 0;
  qint32 ButtonSelectedBack = 0;
  qint16 ButtonSelectedStyle = 1;

  // Picture16: the last background picture loaded for stretching, at its own size, so a later
  // stretch can repaint it at the table's size of that moment.
  QImage heldBackground;
};

}  // namespace quillory
