#pragma once

#include <QCoro/QCoroTask>

namespace quillory {

class AppContext;
class TableScene;

// Every closed card of the spread face up (names too when the layout asked for them), then the
// three special slots.
QCoro::Task<> OpenAllCards(AppContext& context, TableScene& table);

// A left press on card box k during an opening step: its face and name, and, while cards are
// opened by hand, the card turned face up and counted (the page saved at the last one).
void OpenCard(AppContext& context, TableScene& table, int k);

// The right button on an opened card: face down again; opening it again counts once more.
void CloseCard(AppContext& context, TableScene& table, int k);

// A double click on an opened card: its other orientation and meaning until the next hover.
void PeekOtherOrientation(AppContext& context, TableScene& table, int k);

// The mouse over an opened card: its meaning and face.
void HoverOpenedCard(AppContext& context, TableScene& table, int k);

// Whether position k only takes part in the layout.
bool IsExcluded(const AppContext& context, int k);

// Whether every position of the spread that is opened lies face up.
bool EveryCardFaceUp(const AppContext& context);

// Every card is open: the journal hears of it, and the page of the reading is saved when the
// settings ask for it.
void ExportIfAsked(AppContext& context);

}  // namespace quillory
