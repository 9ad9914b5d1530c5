#pragma once

#include <QtGlobal>

namespace quillory {

class Pacing;

// A jump the step just run asks for: the program goes on from its first, second or third step.
enum class JumpRequest : quint8 { None = 0, ToFirst = 1, ToSecond = 2, ToThird = 3 };

// Whether a spread's program runs, waits or is to stop, and what the user asked of it.
struct RunControl {
  bool StopRequested = false;
  quint64 RunGeneration = 0;   // counts every stop; a run begun before the last stop ends
  quint64 RunsStarted = 0;     // counts spread starts and program runs
  bool ProceedSignal = false;  // the user asked the waiting step to go on
  JumpRequest Jump = JumpRequest::None;
  bool AwaitingStart = false;  // a spread is loaded and its program waits for the start button
  bool StartBusy = false;      // a spread start is under way
  bool MotionBusy = false;     // cards move and the start button and clicks wait for them
  // The running spread's setting: the table says what a wait for clicks asks for. Read when its
  // program starts.
  bool ClickGuidance = true;
};

// A run's view of whether it is to go on. Every loop that yields asks after each yield; a run ends
// when the stop flag is raised or a newer run has begun, even if the newer start lowered the flag.
class RunTicket {
 public:
  explicit RunTicket(const RunControl& run) : run_(&run), generation_(run.RunGeneration), started_(run.RunsStarted) {}
  bool stopped() const { return run_->StopRequested || run_->RunGeneration != generation_; }
  // A newer run began (a spread start or a program run): the modes and flags this run would tidy
  // now belong to that one and are not to be touched.
  bool superseded() const { return run_->RunsStarted != started_; }

 private:
  const RunControl* run_;
  quint64 generation_;
  quint64 started_;
};

// Raises the stop flag, ends every run begun so far and wakes every wait and delay so each run
// sees it at once.
void StopAllRuns(RunControl& run, Pacing& pacing);

// A spread's start begins a run of its own: older runs are ended and their tidying left to it.
RunTicket BeginSpreadStart(RunControl& run, Pacing& pacing);

// A spread's program begins to run: every older run ends (a layout still running from the
// spread's start included) and the stop flag is lowered. The ticket is the new run's.
RunTicket BeginRun(RunControl& run, Pacing& pacing);

}  // namespace quillory
