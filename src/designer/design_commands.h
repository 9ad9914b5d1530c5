#pragma once

#include <QString>
#include <QUndoCommand>

#include <functional>

#include "datafiles/spread_file.h"

class QUndoStack;

namespace quillory {

class SpreadDesign;

// What a run of edits of one kind merges into: typing into one text, nudging one position with
// the keys. An edit with no merge kind stays a step of its own.
enum class DesignMerge { None = -1, Text = 1, Nudge = 2 };

// One change of the spread: the spread before and after it, so every kind of change is taken
// back and done again whole.
class DesignEditCommand : public QUndoCommand {
 public:
  DesignEditCommand(SpreadDesign& design, SpreadDef before, SpreadDef after, const QString& text,
                    DesignMerge merge = DesignMerge::None, int mergeKey = 0);

  void undo() override;
  void redo() override;
  int id() const override { return static_cast<int>(merge_); }
  bool mergeWith(const QUndoCommand* other) override;

 private:
  SpreadDesign& design_;
  SpreadDef before_;
  SpreadDef after_;
  DesignMerge merge_;
  int mergeKey_;
};

// Applies edit to a copy of the design's spread and pushes the change as one step named text;
// false, and nothing pushed, when edit returns false or leaves the spread as it was.
bool PushDesignEdit(QUndoStack& stack, SpreadDesign& design, const QString& text,
                    const std::function<bool(SpreadDef&)>& edit, DesignMerge merge = DesignMerge::None,
                    int mergeKey = 0);

}  // namespace quillory
