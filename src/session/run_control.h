#pragma once

#include "session/app_state.h"

namespace quillory {

class Pacing;

// A run's view of whether it is to go on. Every loop that yields asks after each yield; a run ends
// when the stop flag is raised or a newer run has begun, even if the newer start lowered the flag.
class RunTicket {
 public:
  explicit RunTicket(const AppState& state)
      : state_(&state), generation_(state.RunGeneration), started_(state.RunsStarted) {}
  bool stopped() const { return state_->StopRequested == 1 || state_->RunGeneration != generation_; }
  // A newer run began (a spread start or a program run): the modes and flags this run would tidy
  // now belong to that one and are not to be touched.
  bool superseded() const { return state_->RunsStarted != started_; }

 private:
  const AppState* state_;
  quint64 generation_;
  quint64 started_;
};

// Raises the stop flag, ends every run begun so far and wakes every wait and delay so each run
// sees it at once.
void StopAllRuns(AppState& state, Pacing& pacing);

// A spread's start begins a run of its own: older runs are ended and their tidying left to it.
RunTicket BeginSpreadStart(AppState& state, Pacing& pacing);

// A spread's program begins to run: every older run ends (a layout still running from the
// spread's start included) and the stop flag is lowered. The ticket is the new run's.
RunTicket BeginRun(AppState& state, Pacing& pacing);

}  // namespace quillory
