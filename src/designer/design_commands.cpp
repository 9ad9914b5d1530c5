/*
 * Each designer change becomes an undo step holding whole copies of the spread from before and
 * after it, and undo and redo hand one copy or the other back to the design. PushDesignEdit runs
 * an edit on a copy and pushes a step only when the edit succeeded and changed the spread.
 * mergeWith lets a run of steps with the same merge kind and key on the same design become a
 * single step.
 */
#include "designer/design_commands.h"

#include <QUndoStack>

#include "designer/design_edits.h"
#include "designer/spread_design.h"

namespace quillory {

DesignEditCommand::DesignEditCommand(SpreadDesign& design, SpreadDef before, SpreadDef after, const QString& text,
                                     DesignMerge merge, int mergeKey)
    : QUndoCommand(text),
      design_(design),
      before_(std::move(before)),
      after_(std::move(after)),
      merge_(merge),
      mergeKey_(mergeKey) {}

void DesignEditCommand::undo() { design_.setSpread(before_); }
void DesignEditCommand::redo() { design_.setSpread(after_); }

bool DesignEditCommand::mergeWith(const QUndoCommand* other) {
  const auto* next = dynamic_cast<const DesignEditCommand*>(other);
  // Qt offers a merge only when both steps have the same id() and that id is not -1, so None never
  // merges. The key keeps apart runs of the same kind, such as typing into two different texts.
  if (next == nullptr || next->merge_ != merge_ || next->mergeKey_ != mergeKey_ || &next->design_ != &design_) {
    return false;
  }
  // The merged step keeps its own before and takes the newer after, so one undo goes back past the
  // whole run.
  after_ = next->after_;
  // Typing back to where the run began leaves nothing to undo.
  if (SameSpread(before_, after_)) setObsolete(true);
  return true;
}

bool PushDesignEdit(QUndoStack& stack, SpreadDesign& design, const QString& text,
                    const std::function<bool(SpreadDef&)>& edit, DesignMerge merge, int mergeKey) {
  SpreadDef after = design.spread();
  if (!edit(after) || SameSpread(after, design.spread())) return false;
  // Qt's push calls redo, which sets after into the design. Before is read from the design again
  // here, so the step holds the spread as it stood when pushed.
  stack.push(new DesignEditCommand(design, design.spread(), std::move(after), text, merge, mergeKey));
  return true;
}

}  // namespace quillory
