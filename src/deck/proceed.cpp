/*
 * Turns the user's proceed request, or a click during a shuffle, into the end of the running
 * waits. It does so by setting the DeckModes and run flags first and then waking the pacing. The
 * waiting coroutines check those flags after each wake and stop waiting when their condition holds
 * or the run stops.
 */
#include "deck/proceed.h"

#include "display/bar_buttons.h"
#include "session/app_context.h"

namespace quillory {

bool SignalProceed(AppContext& context, TableScene& table) {
  AppState& state = context.state;
  if (!state.SpreadLoaded || context.run.MotionBusy) return false;
  ShowStartButtonTaken(context, table);
  context.run.ProceedSignal = true;
  state.ShuffleRunning = false;
  // Every flag is set before the wake, so the woken waits already see the proceed.
  context.pacing().stopTicks();
  EndOperationWaits(context.modes);
  context.pacing().wake();
  return true;
}

void EndOperationWaits(DeckModes& m) {
  m.AnimationEnd = true;
  m.ManualShuffleEnd = true;

  for (UserStep* step : {&m.Reverse, &m.SwapCut, &m.ReverseCut, &m.TopBottom, &m.CutTwo, &m.CutThree}) {
    *step = UserStep{.active = false, .given = false, .done = true};
  }

  m.Interval.active = m.Chosen.active = m.Random.active = m.Significator.active = false;
  // given or done is set true for each operation, which is exactly what each operation's wait
  // checks: Interval, Random and Significator wait on given, and Chosen waits on done.
  m.Interval.given = m.Chosen.done = m.Random.given = m.Random.done = m.Significator.given = true;
}

QCoro::Task<bool> WaitForProceed(AppContext& context, RunTicket ticket, std::function<void()> eachAct) {
  // Cleared on entry, so a proceed given earlier does not end this wait.
  context.run.ProceedSignal = false;
  for (;;) {
    co_await context.pacing().waitForUser();
    if (ticket.stopped()) {
      // Only this run's own wait may clear the signal; a newer run owns it now.
      if (!ticket.superseded()) context.run.ProceedSignal = false;
      co_return false;
    }
    if (context.run.ProceedSignal) co_return true;
    if (eachAct) eachAct();
  }
}

QCoro::Task<bool> WaitForUserUntil(AppContext& context, RunTicket ticket, std::function<bool()> condition) {
  // The condition is checked before the first wait, so an already met condition returns true at
  // once.
  while (!condition()) {
    co_await context.pacing().waitForUser();
    if (ticket.stopped()) co_return false;
  }
  co_return true;
}

void EndShuffle(AppContext& context, TableScene& table) {
  AppState& state = context.state;
  context.modes.ManualShuffleEnd = true;
  context.modes.AnimationEnd = true;
  state.ShuffleRunning = false;
  context.pacing().stopTicks();
  ShowStartButtonTaken(context, table);
  context.pacing().wake();
}

}  // namespace quillory
