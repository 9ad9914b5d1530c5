/*
 * Tests the spread editing functions on a SpreadDef: adding, removing, renumbering and moving
 * positions, toggling the lines between them, choosing the deck a spread draws from, and reading
 * and writing its program string. FourInARow builds the shared starting layout through the same
 * calls under test, and Lines and CardXs reduce a spread to vectors that are easy to compare.
 * Positions are numbered from 1 to PositionCount. Lines live in kMaxLines fixed slots, and
 * LineEnabled marks the slots in use.
 */
#include <gtest/gtest.h>

#include <limits>

#include "datafiles/card_kind.h"
#include "designer/design_edits.h"

namespace quillory {
namespace {

// Positions 1-4 in a row, labelled by number; lines 1-2, 2-3, 3-4; position 3 is the meaning card.
SpreadDef FourInARow() {
  SpreadDef s = NewSpread(QSize(800, 600));
  for (int i = 1; i <= 4; ++i) AddPosition(s, QPoint(100 * i, 300));
  for (int i = 1; i <= 3; ++i) ToggleLine(s, i, i + 1);
  s.MeaningCardPosition = 3;
  return s;
}

// Lists the enabled lines in slot order, so the order of toggling shows in the result.
std::vector<std::pair<int, int>> Lines(const SpreadDef& s) {
  std::vector<std::pair<int, int>> lines;
  for (int k = 0; k < kMaxLines; ++k) {
    if (s.LineEnabled[k] == 1) lines.emplace_back(s.LineFrom[k], s.LineTo[k]);
  }
  return lines;
}

// Each card's x comes from FourInARow, so it tells which original position now holds each number.
std::vector<int> CardXs(const SpreadDef& s) {
  std::vector<int> xs;
  for (int i = 1; i <= s.PositionCount; ++i) xs.push_back(s.Positions[i].CardX);
  return xs;
}

TEST(DesignEdits, AddedPositionsAreNumberedAndLabelledWithTheirLabelAboveAndNameBelow) {
  const SpreadDef s = FourInARow();
  EXPECT_EQ(s.PositionCount, 4);
  EXPECT_EQ(s.LabelCount, 4);
  const SpreadPosition& p = s.Positions[2];
  EXPECT_EQ(p.LabelText, QStringLiteral("位置2"));
  // The label sits kLabelOffset above the card and the name the same distance below.
  EXPECT_EQ(QPoint(p.LabelX, p.LabelY), QPoint(200, 300 - kLabelOffset));
  EXPECT_EQ(QPoint(p.NameX, p.NameY), QPoint(200, 300 + kLabelOffset));
  EXPECT_EQ(Lines(s), (std::vector<std::pair<int, int>>{{1, 2}, {2, 3}, {3, 4}}));
}

TEST(DesignEdits, NoMoreThan78Positions) {
  SpreadDef s = NewSpread(QSize(800, 600));
  // AddPosition returns the new position's number, and 0 once kMaxPositions is reached.
  for (int i = 1; i <= kMaxPositions; ++i) ASSERT_EQ(AddPosition(s, QPoint(i, i)), i);
  EXPECT_EQ(AddPosition(s, QPoint(1, 1)), 0);
  EXPECT_EQ(s.PositionCount, kMaxPositions);
}

TEST(DesignEdits, RemovingAPositionRenumbersTheRestAndDropsItsLinesLeavingNothingBehind) {
  SpreadDef s = FourInARow();
  RemovePosition(s, 2);
  EXPECT_EQ(s.PositionCount, 3);
  EXPECT_EQ(s.LabelCount, 3);
  // Removing position 2 shifts 3 and 4 down to 2 and 3.
  EXPECT_EQ(CardXs(s), (std::vector<int>{100, 300, 400}));
  // Lines 1-2 and 2-3 went with position 2; 3-4 is now 2-3, packed into line 0.
  EXPECT_EQ(Lines(s), (std::vector<std::pair<int, int>>{{2, 3}}));
  EXPECT_EQ(s.LineFrom[1], 0);
  // The meaning card follows its position from 3 to 2, and falls to 0 when that position is
  // removed in turn.
  EXPECT_EQ(s.MeaningCardPosition, 2);
  // The freed position holds nothing, as a file the text form writes.
  EXPECT_EQ(SpreadFileFields(s)[2 + 3], QStringLiteral("0"));
  EXPECT_TRUE(s.Positions[4].LabelText.isEmpty());

  RemovePosition(s, 2);
  EXPECT_EQ(s.MeaningCardPosition, 0);
}

TEST(DesignEdits, RenumberingMovesOnePositionAndTheLinesFollowTheirCards) {
  struct Case {
    int from, to;
    std::vector<int> xs;
    int meaningCard;
  };
  // Moving 1 to 3 shifts 2 and 3 down, giving xs 200, 300, 100, 400, and the meaning card, x 300,
  // becomes 2. Moving 4 to 1 shifts the rest up, so the meaning card becomes 4. Moving 2 to 2
  // changes nothing.
  for (const Case& c : {Case{1, 3, {200, 300, 100, 400}, 2}, Case{4, 1, {400, 100, 200, 300}, 4},
                        Case{2, 2, {100, 200, 300, 400}, 3}}) {
    SpreadDef s = FourInARow();
    MovePositionNumber(s, c.from, c.to);
    EXPECT_EQ(CardXs(s), c.xs) << c.from << "->" << c.to;
    EXPECT_EQ(s.MeaningCardPosition, c.meaningCard) << c.from << "->" << c.to;
    // Whatever the numbers, the same cards stay joined.
    std::vector<std::pair<int, int>> joined;
    for (const auto& [a, b] : Lines(s)) joined.emplace_back(s.Positions[a].CardX, s.Positions[b].CardX);
    EXPECT_EQ(joined, (std::vector<std::pair<int, int>>{{100, 200}, {200, 300}, {300, 400}}));
  }
}

TEST(DesignEdits, ALineTogglesEitherWayRoundAndOnlyBetweenTwoPositions) {
  SpreadDef s = FourInARow();
  // 3-2 matches the existing 2-3 and turns it off. 3-4 packs into the freed slot, so a new line
  // such as 1-4 is added at the end.
  EXPECT_TRUE(ToggleLine(s, 3, 2));
  EXPECT_EQ(Lines(s), (std::vector<std::pair<int, int>>{{1, 2}, {3, 4}}));
  EXPECT_TRUE(ToggleLine(s, 1, 4));
  EXPECT_EQ(Lines(s), (std::vector<std::pair<int, int>>{{1, 2}, {3, 4}, {1, 4}}));
  // Both ends must be different positions that exist.
  EXPECT_FALSE(ToggleLine(s, 2, 2));
  EXPECT_FALSE(ToggleLine(s, 1, 5));
}

TEST(DesignEdits, TheTwentyFifthLineIsTheLast) {
  SpreadDef s = NewSpread(QSize(800, 600));
  for (int i = 1; i <= 27; ++i) AddPosition(s, QPoint(10 * i, 10));
  for (int i = 2; i <= 26; ++i) ASSERT_TRUE(ToggleLine(s, 1, i));
  // Toggling returns false once 25 lines are on, and the line count stays at 25.
  EXPECT_FALSE(ToggleLine(s, 1, 27));
  EXPECT_EQ(Lines(s).size(), 25u);
}

TEST(DesignEdits, MovingAPositionCarriesItsLabelAndName) {
  SpreadDef s = FourInARow();
  MovePosition(s, 1, QPoint(15, -5));
  const SpreadPosition& p = s.Positions[1];
  // A move by (15, -5) takes the card from (100, 300) to (115, 295), and the label and name keep
  // their offsets.
  EXPECT_EQ(QPoint(p.CardX, p.CardY), QPoint(115, 295));
  EXPECT_EQ(QPoint(p.LabelX, p.LabelY), QPoint(115, 295 - kLabelOffset));
  EXPECT_EQ(QPoint(p.NameX, p.NameY), QPoint(115, 295 + kLabelOffset));
}

TEST(DesignEdits, AMoveStopsAtTheEndsOfTheStoredRange) {
  SpreadDef s = FourInARow();
  s.Positions[1].CardX = std::numeric_limits<qint32>::max() - 3;
  s.Positions[1].LabelY = std::numeric_limits<qint32>::min() + 1;
  // CardX at max - 3 plus 10 stops at the maximum, and LabelY at min + 1 minus 10 stops at the
  // minimum. LabelX moves normally from 100 to 110.
  MovePosition(s, 1, QPoint(10, -10));
  EXPECT_EQ(s.Positions[1].CardX, std::numeric_limits<qint32>::max());
  EXPECT_EQ(s.Positions[1].LabelY, std::numeric_limits<qint32>::min());
  EXPECT_EQ(s.Positions[1].LabelX, 110);
}

TEST(DesignEdits, EachDeckChoiceWritesItsCardsAndKindAndIsRecognisedAgain) {
  struct Case {
    DeckChoice choice;
    QList<int> picked;
    int count;
    QString starts;
    qint16 kind;
  };
  // DeckList holds two digits per card. The court list starts with the swords page, 23 + 10 = 33,
  // then jumps to 47 for wands. Hand picks {40, 3, 40, 7} drop the duplicate and sort, giving 03
  // 07 40 with 3 cards. Runes alone set Kind to 1.
  for (const Case& c : {Case{DeckChoice::All, {}, 78, QStringLiteral("010203"), 0},
                        Case{DeckChoice::Majors, {}, 22, QStringLiteral("010203"), 0},
                        Case{DeckChoice::Minors, {}, 56, QStringLiteral("232425"), 0},
                        Case{DeckChoice::Court, {}, 16, QStringLiteral("33343536474849"), 0},
                        Case{DeckChoice::Runes, {}, 25, QStringLiteral("0102"), 1},
                        Case{DeckChoice::HandPicked, {40, 3, 40, 7}, 3, QStringLiteral("030740"), 0}}) {
    SpreadDef s = NewSpread(QSize(800, 600));
    SetDeck(s, c.choice, c.picked);
    EXPECT_EQ(s.DeckCount, c.count);
    EXPECT_EQ(s.DeckList.size(), 2 * c.count);
    EXPECT_TRUE(s.DeckList.startsWith(c.starts)) << s.DeckList.toStdString();
    EXPECT_EQ(s.Kind, c.kind);
    EXPECT_EQ(DeckChoiceOf(s), c.choice);
    EXPECT_EQ(DeckCards(s).size(), c.count);
  }
}

TEST(DesignEdits, AHandPickedDeckEqualToANamedOneIsThatOne) {
  SpreadDef s = NewSpread(QSize(800, 600));
  QList<int> majors;
  for (int c = 22; c >= 1; --c) majors.append(c);
  SetDeck(s, DeckChoice::HandPicked, majors);
  // The 22 majors given in reverse order are still recognised as Majors, so the order of the picks
  // does not matter.
  EXPECT_EQ(DeckChoiceOf(s), DeckChoice::Majors);
}

TEST(DesignEdits, TheProgramReadsAsTheRunnerReadsIt) {
  SpreadDef s;
  s.Program = QStringLiteral("10x123");
  s.StepCount = 4;  // one more than the program holds: the runner reads an empty pair as 0
  // The program is read in pairs: 10, then x1, which is not a number, reads 0, then 23, and the
  // fourth pair, past the text's end, reads 0.
  EXPECT_EQ(ProgramCodes(s), (QList<int>{10, 0, 23, 0}));
  SetProgram(s, {1, 12, 38});
  // Each code is written as a two-digit pair, and StepCount is set to the number of codes.
  EXPECT_EQ(s.Program, QStringLiteral("011238"));
  EXPECT_EQ(s.StepCount, 3);
}

}  // namespace
}  // namespace quillory
