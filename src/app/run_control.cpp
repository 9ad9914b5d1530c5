/*
 * StopAllRuns ends earlier runs by bumping the generation. BeginRun then lowers the flag and
 * returns a ticket for the new generation.
 */
#include "app/run_control.h"

#include "platform/pacing.h"

namespace quillory {

void StopAllRuns(AppState& state, Pacing& pacing) {
  state.StopRequested = 1;
  ++state.RunGeneration;
  pacing.interrupt();
}

RunTicket BeginRun(AppState& state, Pacing& pacing) {
  StopAllRuns(state, pacing);
  state.StopRequested = 0;
  return RunTicket(state);
}

}  // namespace quillory
