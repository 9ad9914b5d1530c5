#pragma once

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

#include "datafiles/card_meaning_files.h"
#include "datafiles/spread_file.h"

namespace quillory {

// The changes the spread designer makes to a spread, each keeping the spread in the shape the
// text form writes (positions 1 to PositionCount, every one labelled, lines packed from line 0 and
// everything past them zero), so a designed file and its dumped source compile to the same bytes.

inline constexpr int kMajorCards = 22;

// Which cards make up the deck.
enum class DeckChoice { All, Majors, Minors, Court, HandPicked, Runes };

// The card numbers (1-78, runes 1-25) of the deck, in its order; an unreadable pair is left out.
QList<int> DeckCards(const SpreadDef& spread);
// The choice the spread's deck is: a deck that is none of the named ones is hand-picked.
DeckChoice DeckChoiceOf(const SpreadDef& spread);
// The cards of a named choice; for HandPicked, picked in ascending order.
QList<int> CardsOfChoice(DeckChoice choice, QList<int> picked = {});
// DeckList, DeckCount and Kind for the cards of the choice.
void SetDeck(SpreadDef& spread, DeckChoice choice, const QList<int>& picked = {});

// The empty spread a free slot starts with: all 78 cards, no positions, no program, made for the
// table's size.
SpreadDef NewSpread(QSize table);

// How far a new position's label and card name lie above and below its card.
inline constexpr int kLabelOffset = 80;

// A position centred on point, after the last one, its label above and its card name below; the
// new position number, or 0 when all 78 are in use.
int AddPosition(SpreadDef& spread, QPoint point);
// Removes position i; the later ones move up a number, and lines and the meaning card follow.
void RemovePosition(SpreadDef& spread, int i);
// Position from takes number to, the ones between moving one place; lines and the meaning card follow.
void MovePositionNumber(SpreadDef& spread, int from, int to);
// value + by, held at the ends of the stored range (a hostile file may hold any coordinate).
qint32 Shifted(qint32 value, int by);
// Moves position i's card, label and card name together.
void MovePosition(SpreadDef& spread, int i, QPoint delta);

// The line between positions a and b: removed when there is one, added when not. False when the
// 25 lines are all in use or a and b are not two positions of the spread.
bool ToggleLine(SpreadDef& spread, int a, int b);
// The index of the drawn line joining a and b either way round, or -1.
int LineBetween(const SpreadDef& spread, int a, int b);

// The program's codes, StepCount of them (an empty or unreadable pair is 0, as the runner reads it).
QList<int> ProgramCodes(const SpreadDef& spread);
void SetProgram(SpreadDef& spread, const QList<int>& codes);

// Whether two spreads write the same file.
bool SameSpread(const SpreadDef& a, const SpreadDef& b);

}  // namespace quillory
