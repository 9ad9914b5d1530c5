#pragma once

#include <QSize>
#include <QString>

#include <array>

#include "datafiles/field_file.h"
#include "platform/file_report.h"

namespace quillory {

inline constexpr int kMaxPositions = 78;
// Slots 79-81 (meaning card, significator, key card) have a placement and reading mode too.
inline constexpr int kPositionSlots = 81;
inline constexpr int kMaxLines = 25;
inline constexpr int kSpreadFieldCount = 887;

// One card position of a spread, in table pixels (centres).
struct SpreadPosition {
  qint32 CardX = 0;
  qint32 CardY = 0;
  qint16 Placement = 0;    // 0 upright "縦置", 1 sideways "横置"
  qint16 ReadingMode = 0;  // 0 by orientation, 1 always upright, 2 always reversed
  QString LabelText;
  qint32 LabelX = 0;
  qint32 LabelY = 0;
  qint32 NameX = 0;
  qint32 NameY = 0;
  qint16 Excluded = 0;  // 1: never opened nor read
};

struct SpreadDef {
  QString FileName;
  std::array<SpreadPosition, kPositionSlots + 1> Positions;  // 1..78 from the file, 79..81 special
  qint16 PositionCount = 0;
  qint16 LabelCount = 0;
  QString DeckList;  // two-digit card numbers back to back
  qint16 DeckCount = 0;
  qint16 MeaningDisplayMode = 0;
  qint32 MeaningPanelX = 0;
  qint32 MeaningPanelY = 0;
  std::array<qint32, kMaxLines> LineFrom{};
  std::array<qint32, kMaxLines> LineTo{};
  std::array<qint16, kMaxLines> LineEnabled{};
  qint16 LineWidth = 0;
  qint32 MeaningCardBoxX = 0;
  qint32 MeaningCardBoxY = 0;
  QString Message;
  qint16 StepCount = 0;
  QString Program;  // two-digit action codes back to back
  QString Description1;
  qint16 MessageAtStart = 0;
  qint16 LayoutAtStart = 0;
  qint16 BackgroundAtStart = 0;
  qint16 BackgroundNumber = 0;
  qint16 MeaningCardPosition = 0;
  QString Description2;
  qint16 Kind = 0;  // a stored CardKind (datafiles/card_kind.h)
  qint32 DesignWidth = 0;
  qint32 DesignHeight = 0;
  qint32 SignificatorBoxX = 0;
  qint32 SignificatorBoxY = 0;
  qint32 KeyCardBoxX = 0;
  qint32 KeyCardBoxY = 0;

  // Held while the spread runs, never read from its file.
  QString Name;               // the spread's name as shown
  QString InitialDeckList;    // DeckList as it was when the spread was started
  qint16 KeyCardPlanned = 0;  // 1: the program shows the key card
  // 1-3: the meaning card, significator and key card boxes copy their slot's picture;
  // 4-6: they show the card's face.
  std::array<qint16, 7> SpecialBoxFlags{};

  // A line is drawn only when enabled and both ends name a real position.
  bool lineIsDrawable(int k) const;
};

enum class SpreadFileResult {
  Absent,   // missing or empty file: SpreadLoaded stays false
  Refused,  // version not accepted or no readable file there (the report's message): SpreadLoaded becomes true, the
            // spread stays empty
  Loaded,
};
using SpreadFileReport = StatusReport<SpreadFileResult>;

// "DATA/SP" + n + ".DAT"
QString SpreadFilePath(int n);

// Reads spread n into spread (which the caller has reset). table is the main window's outer size,
// taken for a design size of 0 and for centring when autoAdjust is 1. Counts and position numbers
// that would point outside the spread are brought into range, so a hostile file shows less, never
// more than the spread can hold.
SpreadFileReport ReadSpreadFile(const DataFileContext& files, int n, QSize table, qint16 autoAdjust, SpreadDef& spread);

// The fields of a spread file holding the spread, as ReadSpreadFile reads them (the spread tools
// and the tests write whole files from them; the program itself only rewrites a file's two
// descriptions). Fields 884-886 are reserved and 0.
QStringList SpreadFileFields(const SpreadDef& spread);

// The spread as a file's fields say it, numbers converted as ReadSpreadFile converts them but
// nothing clamped, centred or filled in.
SpreadDef SpreadFromFields(const FieldFile& fields);

// The head of spread file n as the spread file page shows it.
struct SpreadHeader {
  // Absent: the name list entry and the label become empty. Refused: the label shows "Erorr" and the
  // name list entry stays. Loaded: both take the name, the label "名称不明" when it is empty.
  SpreadFileResult result = SpreadFileResult::Absent;
  QString name;
  QString label;
};
SpreadHeader ReadSpreadHeader(const DataFileContext& files, int n);

}  // namespace quillory
