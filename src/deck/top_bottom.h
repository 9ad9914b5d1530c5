#pragma once

#include <QCoro/QCoroTask>

namespace quillory {

class AppContext;
class TableScene;

inline constexpr int kPileSlots = 3;

// Places pile slot s (0 upper, 1 middle, 2 lower) with its card-range label and, unless every card
// is read by its common meaning, its top/bottom button.
void DISP_UD(AppContext& context, TableScene& table, int s);

// Action 19: the deck as one pile; each press of its button turns every card at once.
QCoro::Task<> ChooseTopBottom(AppContext& context, TableScene& table);

// Action 20: one cut makes two piles, which the user may turn and swap; proceeding puts them
// together again, the first slot on top.
QCoro::Task<> CutTwoChooseTopBottom(AppContext& context, TableScene& table);

// Action 21: the same with two cuts and three piles.
QCoro::Task<> CutThreeChooseTopBottom(AppContext& context, TableScene& table);

}  // namespace quillory
