#pragma once

#include <QCoro/QCoroTask>

namespace quillory {

class AppContext;
class TableScene;

// Action 13: each press of the reversal button turns the order of the whole row round.
QCoro::Task<> ReverseCardOrder(AppContext& context, TableScene& table);

// Action 14: each cut clicked in the row puts the cards from the cut on in front of the others.
QCoro::Task<> SwapAroundCut(AppContext& context, TableScene& table);

// Action 15: each cut clicked in the row reverses the cards before it and those from it on, each
// part in its place.
QCoro::Task<> ReverseAroundCut(AppContext& context, TableScene& table);

}  // namespace quillory
