#pragma once

#include <QPoint>
#include <QString>

#include <QCoro/QCoroTask>

namespace quillory {

class AppContext;
class TableLabel;
class TableScene;

// The table centre in pixels from the window's outer size (frame and caption included).
void ComputeTableMetrics(TableScene& table);

// The spread's message centred on the table.
void ShowTableMessage(AppContext& context, TableScene& table);

// A text in a label centred on the table centre, shown on top (the spread's message, the start
// message, the missing-file notice).
void ShowCentredOnTable(TableScene& table, TableLabel& label, const QString& text);

// The spread's cards face down on their positions, at once, each followed by the card motion delay
// and effect sound 1.
QCoro::Task<> LayOutCards(AppContext& context, TableScene& table);

// The same with the cards flying out of a pile in the table centre.
QCoro::Task<> LayOutCardsWithMotion(AppContext& context, TableScene& table);

// Step k of F of a flight whose top left corner starts at start and travels by (dx, dy): each step
// is computed from the start, so rounding never adds up.
QPoint FlightPoint(QPoint start, int dx, int dy, int frames, int k);

// Position labels 1 to the spread's label count.
QCoro::Task<> ShowPositionLabels(AppContext& context, TableScene& table);

// Hides every name label; names then appear as cards are opened.
void ArmCardNames(AppContext& context, TableScene& table);

// The name label of the card at position i (1-78).
void ShowCardName(AppContext& context, TableScene& table, int i);

// The spread's lines between the card boxes where they stand now.
void DrawSpreadLines(AppContext& context, TableScene& table);

// Hides everything a spread and the deck operations put on the table and erases the lines.
void ClearTable(AppContext& context, TableScene& table);

// Actions 4-9: the card layout (with motion when it is switched on), then labels, lines or names.
QCoro::Task<> LayOutSpread(AppContext& context, TableScene& table, int action);

}  // namespace quillory
