#pragma once

#include <QString>

#include <vector>

namespace quillory {

// A card of a finished reading as it lay: which card, how its place reads it, which way up it
// lay and whether its place is sideways.
struct ResultCard {
  qint16 CardNo = 0;
  qint16 ReadingMode = 0;
  qint16 Orientation = 0;
  qint16 Placement = 0;
};

struct ResultPosition {
  QString Label;
  qint16 Excluded = 0;
  ResultCard Card;
};

// One finished reading, self-contained: card names and meanings are looked up when it is shown.
struct ReadingResult {
  QString DateText;
  QString SpreadName;
  qint16 CardsInUse = 0;
  qint16 PositionCount = 0;
  qint16 MeaningCardUsed = 0;
  std::vector<ResultPosition> Positions;  // 0-based: position 1 is Positions[0]
  ResultCard MeaningCard;
  qint16 CommonMeaning = 0;
  qint16 CardKind = 0;
  qint16 UprightCount = 0;
  qint16 ReversedCount = 0;
  ResultCard Significator;
  qint16 SignificatorUsed = 0;
  ResultCard KeyCard;
  qint16 KeyCardUsed = 0;
};

// A record text read back; fields that are no number read as 0.
ReadingResult ParseResultRecord(const QString& record);

// How a card of a finished reading is read: its place may fix the reading, otherwise the way it
// lay decides; a reading with the common meaning reads every card by that.
enum class CardReading { Upright, Reversed, Common, None };
CardReading EffectiveReading(const ReadingResult& result, const ResultCard& card);

// Upright and reversed cards of a reading. The result text counts the positions that are read; the
// exported page counts every position of the spread, excluded ones too.
struct ReadingCounts {
  int upright = 0;
  int reversed = 0;
};
enum class ExcludedPositions { LeftOut, Counted };
ReadingCounts CountReadings(const ReadingResult& result, ExcludedPositions excluded);

}  // namespace quillory
