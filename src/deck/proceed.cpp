#include "deck/proceed.h"

#include "session/app_context.h"
#include "display/bar_buttons.h"

namespace quillory {

bool SignalProceed(AppContext& context, TableScene& table) {
  AppState& state = context.state;
  if (state.SpreadLoaded == 0 || state.MotionBusy == 1) return false;
  ShowStartButtonTaken(context, table);
  state.ProceedSignal = -1;
  state.ShuffleRunning = 0;
  context.pacing().stopTicks();
  EndOperationWaits(context.modes);
  context.pacing().wake();
  return true;
}

void EndOperationWaits(DeckModes& m) {
  m.AnimationEnd = -1;
  m.ManualShuffleEnd = -1;

  m.ReverseMode = m.SwapCutMode = m.ReverseCutMode = 0;
  m.ReversePressed = m.SwapCutChosen = m.ReverseCutChosen = 0;
  m.ReverseDone = m.SwapCutDone = m.ReverseCutDone = -1;

  m.TopBottomMode = m.CutTwoMode = m.CutThreeMode = 0;
  m.CutTwoChosen = m.CutThreeChosen = 0;
  m.TopBottomDone = m.CutTwoDone = m.CutThreeDone = -1;

  m.IntervalMode = m.ChosenMode = m.RandomMode = m.SignificatorActive = 0;
  m.IntervalChosen = m.ChosenDone = m.RandomPick = m.RandomDone = m.SignificatorPicked = -1;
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

QCoro::Task<bool> WaitForUserUntil(AppContext& context, RunTicket ticket, std::function<bool()> condition) {
  while (!condition()) {
    co_await context.pacing().waitForUser();
    if (ticket.stopped()) co_return false;
  }
  co_return true;
}

void EndShuffle(AppContext& context, TableScene& table) {
  AppState& state = context.state;
  context.modes.ManualShuffleEnd = -1;
  context.modes.AnimationEnd = -1;
  state.ShuffleRunning = 0;
  context.pacing().stopTicks();
  ShowStartButtonTaken(context, table);
  context.pacing().wake();
}

}  // namespace quillory
