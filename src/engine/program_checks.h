#pragma once

#include <optional>
#include <vector>

#include "datafiles/spread_file.h"

namespace quillory {

// What the step runner relies on in a spread's program. The runner takes its decisions from here,
// and the spread designer shows the same findings before a spread is saved.

// The runner aborts a run at any entry where the deck holds fewer cards than the spread lays out.
bool DeckCoversPositions(const SpreadDef& spread);

// Whether code names an action (0-59); any other code does nothing.
bool IsActionCode(int code);

// The entry of the step list (0 = the clearing "00", 1 = the program's first code) where a jump
// code continues; nothing for a code that does not jump.
std::optional<int> JumpTarget(int code);

enum class ProgramProblemKind {
  DeckTooSmall,  // the whole spread: no run gets past its first entry
  NoSteps,       // the whole spread: the start only clears the table
  UnknownCode,   // at a step: the code does nothing
  JumpPastEnd,   // at a step: the entry jumped to does not exist, so the run ends there
};

struct ProgramProblem {
  ProgramProblemKind kind;
  int entry = 0;  // 1-based step of the program; 0 for the whole spread
  int code = 0;
};

// Whether the program holds the action code anywhere in its steps.
bool ProgramHas(const SpreadDef& spread, int code);

// What the runner would make of the spread's program, step by step in program order.
std::vector<ProgramProblem> CheckProgram(const SpreadDef& spread);

}  // namespace quillory
