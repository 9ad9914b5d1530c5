#include "session/run_control.h"

#include "platform/pacing.h"

namespace quillory {

void StopAllRuns(AppState& state, Pacing& pacing) {
  state.StopRequested = 1;
  ++state.RunGeneration;
  pacing.interrupt();
}

RunTicket BeginSpreadStart(AppState& state, Pacing& pacing) {
  StopAllRuns(state, pacing);
  ++state.RunsStarted;
  return RunTicket(state);
}

RunTicket BeginRun(AppState& state, Pacing& pacing) {
  StopAllRuns(state, pacing);
  ++state.RunsStarted;
  state.StopRequested = 0;
  return RunTicket(state);
}

}  // namespace quillory
