/*
 * Each start first stops every earlier run by raising RunGeneration, so tickets taken before it
 * report stopped. BeginRun then lowers the stop flag, which BeginSpreadStart leaves raised.
 */
#include "session/run_control.h"

#include "platform/pacing.h"

namespace quillory {

void StopAllRuns(RunControl& run, Pacing& pacing) {
  run.StopRequested = true;
  ++run.RunGeneration;
  pacing.interrupt();
}

RunTicket BeginSpreadStart(RunControl& run, Pacing& pacing) {
  StopAllRuns(run, pacing);
  ++run.RunsStarted;
  return RunTicket(run);
}

RunTicket BeginRun(RunControl& run, Pacing& pacing) {
  StopAllRuns(run, pacing);
  ++run.RunsStarted;
  run.StopRequested = false;
  return RunTicket(run);
}

}  // namespace quillory
