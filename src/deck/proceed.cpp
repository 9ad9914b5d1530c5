#include "deck/proceed.h"

#include "app/app_context.h"
#include "display/bar_buttons.h"

namespace quillory {

bool SignalProceed(AppContext& context, TableScene& table) {
  AppState& state = context.state;
  if (state.SpreadLoaded == 0 || state.MotionBusy == 1) return false;
  ShowStartButtonTaken(context, table);
  state.ProceedSignal = -1;
  state.ShuffleRunning = 0;
  context.pacing().wake();
  return true;
}

QCoro::Task<bool> WaitForProceed(AppContext& context, RunTicket ticket) {
  AppState& state = context.state;
  state.ProceedSignal = 0;
  do {
    co_await context.pacing().waitForUser();
    if (ticket.stopped()) {
      // Only this run's own wait may clear the signal; a newer run owns it now.
      if (!ticket.superseded()) state.ProceedSignal = 0;
      co_return false;
    }
  } while (state.ProceedSignal != -1);
  co_return true;
}

void EndShuffle(AppContext& context, TableScene& table) {
  AppState& state = context.state;
  state.ShuffleRunning = 0;
  ShowStartButtonTaken(context, table);
  context.pacing().wake();
}

}  // namespace quillory
