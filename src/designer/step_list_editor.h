#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QUndoStack;

namespace quillory {

class SpreadDesign;

// The spread's program as a list of named steps the user adds, orders and removes, or starts from a
// ready recipe; what the step runner would make of each step stands beside it, and what concerns
// the whole spread above the list.
class StepListEditor : public QWidget {
  Q_OBJECT

 public:
  StepListEditor(SpreadDesign& design, QUndoStack& stack, QWidget* parent = nullptr);

  void setReadOnly(bool readOnly);

  QListWidget* steps() const { return steps_; }
  QComboBox* actions() const { return actions_; }
  QComboBox* recipes() const { return recipes_; }
  QComboBox* meaningMode() const { return meaningMode_; }
  QLabel* spreadProblems() const { return problems_; }

  // The list's commands, as its buttons run them; each is one undo step.
  void addStep(int code);
  void removeStep();
  void moveStep(int by);
  void useRecipe(int recipe);

 private:
  void refresh();

  SpreadDesign& design_;
  QUndoStack& stack_;
  QListWidget* steps_ = nullptr;
  QComboBox* actions_ = nullptr;
  QComboBox* recipes_ = nullptr;
  QComboBox* meaningMode_ = nullptr;
  QLabel* problems_ = nullptr;
  QList<QPushButton*> buttons_;
};

}  // namespace quillory
