#pragma once

#include <QCoro/QCoroTask>

namespace quillory {

class AppContext;
class TableScene;

inline constexpr int kDefaultDrawStep = 7;

// Takes every card of the deck in turn, step places apart through the row with wrap-around,
// skipping cards already taken: SlotCard, SlotOrientation and SlotSource 1..DeckCount.
QCoro::Task<> DrawWalk(AppContext& context, int step);

// Action 23: the user clicks a card of the row and the walk starts there, stepping by its
// position; the deck then lies in the drawn order. Without a click the walk steps by 7.
QCoro::Task<> DrawAtInterval(AppContext& context, TableScene& table);

// Action 24: the user raises as many cards as the spread has positions, in the order wanted, and
// may lower them again; too few and the walk by 7 draws instead.
QCoro::Task<> DrawAtChosenPositions(AppContext& context, TableScene& table);

// Action 25: each press of "　選択　" raises a new random selection; the raised cards fill the
// positions from left to right.
QCoro::Task<> DrawAtRandom(AppContext& context, TableScene& table);

// Action 18: the whole kind face down; the card clicked becomes the significator and leaves the
// deck. Proceeding without a click chooses none.
QCoro::Task<> SelectSignificator(AppContext& context, TableScene& table);

// The card goes to the significator slot, upright, with its texts, and out of DeckList.
void SetSignificator(AppContext& context, int card);

}  // namespace quillory
