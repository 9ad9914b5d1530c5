#pragma once

#include <QCoro/QCoroTask>

#include <functional>

#include "session/run_control.h"

namespace quillory {

class AppContext;
class TableScene;
struct DeckModes;

// The user's request to go on (the start button, the right button, the operations' own labels):
// ends every wait of the running step and a running shuffle. Refused (false) while no spread file
// was read or a card motion runs.
bool SignalProceed(AppContext& context, TableScene& table);

// Every card operation's wait told that the user proceeded: modes off, done and chosen values set.
void EndOperationWaits(DeckModes& modes);

// Waits for the user to proceed: true when they did, false when the run was stopped meanwhile.
// A proceed given while nothing waited is not carried over into this wait. Whenever the user acts
// without proceeding, eachAct runs.
QCoro::Task<bool> WaitForProceed(AppContext& context, RunTicket ticket, std::function<void()> eachAct = {});

// Waits for the user until the condition holds: true then, false when the run was stopped.
QCoro::Task<bool> WaitForUserUntil(AppContext& context, RunTicket ticket, std::function<bool()> condition);

// A left press on the table or on a card while a shuffle runs ends the shuffle.
void EndShuffle(AppContext& context, TableScene& table);

}  // namespace quillory
