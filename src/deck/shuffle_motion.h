#pragma once

#include <QCoro/QCoroTask>

namespace quillory {

class AppContext;
class TableScene;

// Action 10: the user starts the shuffle, the cards circle the table until the shuffle time is
// up or the user stops them, and the times of start and end decide the new order. False when the
// run was stopped before the shuffle began (the deck is then unchanged).
QCoro::Task<bool> ShuffleAutomatic(AppContext& context, TableScene& table);

// Action 11: the same, but a card moves only when the mouse does, with no time limit.
QCoro::Task<bool> ShuffleManual(AppContext& context, TableScene& table);

// The whole deck face down on one pile in the table centre, card 1 on top.
QCoro::Task<> StackDeck(AppContext& context, TableScene& table);

// One frame of the automatic shuffle: every card one step further on its orbit.
QCoro::Task<> OrbitFrame(AppContext& context, TableScene& table);

// One step of card ManualShuffleCard on its orbit.
void OrbitStep(AppContext& context, TableScene& table);

// The cards fly back to the pile one by one.
QCoro::Task<> GatherDeck(AppContext& context, TableScene& table);

// A tick of the shuffle timer: the tenth ends the shuffle's time.
void ShuffleTimerTick(AppContext& context);

}  // namespace quillory
