#pragma once

#include <QImage>
#include <QString>

#include <array>

namespace quillory {

// The program-wide values every part of the program reads. The run's own flags are in RunControl,
// the table's measures in the table scene, and each bar's or window's page or row in its owner,
// except where something below that owner reads it.
struct AppState {
  QString AppDir;  // ends in a separator
  QString Title = QStringLiteral("Quillory");
  QString NewLine = QStringLiteral("\r\n");
  QString LoadedVersion;
  qint32 SubWindowWidth = 0;   // twips
  qint32 SubWindowHeight = 0;  // twips

  qint16 CurrentSpread = 0;
  bool SpreadLoaded = false;
  bool ShuffleRunning = false;

  // The card operations' modes for the spread on the table; a spread load clears them.
  bool OpeningActive = false;     // an opening step lets the user turn cards
  bool ManualOpening = false;     // set and cleared with OpeningActive
  bool MoveWhileOpening = false;  // from action 26 to the end of the next opening step
  bool SignificatorChosen = false;
  bool MeaningCardInUse = false;   // every opening step ends by taking the meaning card
  qint16 MeaningCardOutIndex = 0;  // DeckList entry the meaning card was taken from, 0 none
  qint16 KeyDeckPosition = 0;      // kept from one spread to the next
  bool CommonMeaning = false;      // the meaning shown last was a card's common meaning

  // The menu bar's row: the start button's frame is drawn only while its row shows, and the card
  // operations below the menu bar draw it.
  qint16 MenuRow = 0;
  // The page of fifty spreads the strip shows: the spread list turns it, the strip and a spread's
  // start read it.
  qint16 ListPage = 0;
  // The spread list lies over the table: the card handlers below it leave the table's hover alone.
  bool SpreadListOpen = false;
  QString ShownText;            // the results window's text as the program last put it there
  bool ImageJustSaved = false;  // the page being written goes with a fresh table picture
  bool SettingsDirty = false;   // a spread name was edited; the settings are written at exit
  qint16 ImageSetIndex = 0;
  std::array<QString, 4> ImageSetFolders;  // P, N, L, R

  bool ShowNamesOnOpen = false;  // a card turned face up shows its name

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
