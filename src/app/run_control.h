#pragma once

#include "app/app_state.h"

namespace quillory {

class Pacing;

// A run's view of whether it is to go on. Every loop that yields asks after each yield; a run ends
// when the stop flag is raised or a newer run has begun, even if the newer start lowered the flag.
class RunTicket {
 public:
  explicit RunTicket(const AppState& state) : state_(&state), generation_(state.RunGeneration) {}
  bool stopped() const { return state_->StopRequested == 1 || state_->RunGeneration != generation_; }

 private:
  const AppState* state_;
  quint64 generation_;
};

// Raises the stop flag, ends every run begun so far and wakes every wait and delay so each run
// sees it at once.
void StopAllRuns(AppState& state, Pacing& pacing);

}  // namespace quillory
