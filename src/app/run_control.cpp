#include "app/run_control.h"

#include "platform/pacing.h"

namespace quillory {

void StopAllRuns(AppState& state, Pacing& pacing) {
  state.StopRequested = 1;
  ++state.RunGeneration;
  pacing.interrupt();
}

}  // namespace quillory
