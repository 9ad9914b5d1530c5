/*
 * Classifies the codes of a spread's program, which holds two characters per step, and lists what
 * a run would trip over. CheckProgram reads entries 1..StepCount from the program prefixed with
 * "00", so its entries line up with the runner's. Findings for the whole spread come first with
 * entry 0, then findings for each step in order.
 */
#include "engine/program_checks.h"

#include "datafiles/action_codes.h"
#include "datafiles/action_names.h"
#include "engine/step_runner.h"

namespace quillory {

bool DeckCoversPositions(const SpreadDef& spread) { return spread.DeckCount >= spread.PositionCount; }

bool IsActionCode(int code) { return code >= 0 && code < kActionCodeCount; }

std::optional<int> JumpTarget(int code) {
  if (!IsAction(code, ActionCode::JumpToFirst, ActionCode::JumpToThird)) return std::nullopt;
  return code - Code(ActionCode::JumpToFirst);
}

bool ProgramHas(const SpreadDef& spread, int code) {
  // Counts only whole two-character steps of the text itself, so an odd trailing character is
  // ignored and codes past StepCount are still found.
  const int steps = static_cast<int>(spread.Program.size() / 2);
  for (int e = 0; e < steps; ++e) {
    if (StepCode(spread.Program, e) == code) return true;
  }
  return false;
}

std::vector<ProgramProblem> CheckProgram(const SpreadDef& spread) {
  std::vector<ProgramProblem> problems;
  if (!DeckCoversPositions(spread)) problems.push_back({ProgramProblemKind::DeckTooSmall, 0, 0});
  if (spread.StepCount <= 0) problems.push_back({ProgramProblemKind::NoSteps, 0, 0});
  const QString steps = QStringLiteral("00") + spread.Program;
  for (int e = 1; e <= spread.StepCount; ++e) {
    // Entries past the program text read as 0 through StepCode, and IsActionCode accepts 0, so a
    // StepCount longer than the text raises nothing here.
    const int code = StepCode(steps, e);
    if (!IsActionCode(code)) {
      problems.push_back({ProgramProblemKind::UnknownCode, e, code});
    } else if (const std::optional<int> target = JumpTarget(code); target && *target > spread.StepCount) {
      problems.push_back({ProgramProblemKind::JumpPastEnd, e, code});
    }
  }
  return problems;
}

}  // namespace quillory
